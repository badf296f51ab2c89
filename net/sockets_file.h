#pragma once
// The "Sockets" file: the network window's remembered choice. Two lines: the last address used
// for joining (may be empty), then "1" when this side last hosted and "0" otherwise.
#include <filesystem>
#include <optional>
#include <string>

struct SocketsChoice {
    std::string address;  // the last address used for joining
    bool isHost = true;
};

// The choice in the file; nothing when the file does not exist or cannot be read. A file with a
// single line is a join with that address.
std::optional<SocketsChoice> ReadSocketsFile(const std::filesystem::path& file);
// Creates or replaces the file whole; false when it cannot be written.
bool WriteSocketsFile(const std::filesystem::path& file, const SocketsChoice& choice);
