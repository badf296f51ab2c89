#pragma once
// Folders of the user and of the application, and file operations that report success
// instead of throwing. Paths are std::filesystem paths; nothing here needs Qt in its interface.
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

using FolderItem = std::filesystem::path;

// The user's application-data folder: $XDG_DATA_HOME, usually ~/.local/share.
FolderItem ApplicationDataFolder();
// The user's preferences folder: $XDG_CONFIG_HOME, usually ~/.config.
FolderItem PreferencesFolder();
// The folder that holds the running program.
FolderItem ApplicationFolder();

bool ItemExists(const FolderItem& item);
// When the file was last changed; nothing when it is not there (or cannot be looked at).
std::optional<std::filesystem::file_time_type> ModificationDate(const FolderItem& item);
// Creates the folder (and missing parents); true when it exists afterwards.
bool CreateFolder(const FolderItem& folder);
// Copies a file, or a folder with everything in it, to target (replacing a file there).
bool CopyItem(const FolderItem& source, const FolderItem& target);
// Deletes a file or an empty folder; true when it is gone.
bool DeleteItem(const FolderItem& item);
// Moves a file: copies it, then deletes the source once the copy has succeeded.
bool MoveFile(const FolderItem& source, const FolderItem& target);

// A whole file read at once, or why nothing was read. A file that is there but cannot be read
// (no right to read it, a folder in its place) is told apart from one that is not there, so that
// a caller does not write over what it could not see.
struct FileContents {
    enum class State { Read, Missing, Unreadable };
    State state = State::Missing;
    std::string bytes;  // empty unless Read
};
FileContents ReadWholeFile(const FolderItem& file);
// Writes bytes to a temporary file beside file (its name with ".new" added) and renames it over
// file, so the old file stays as it was unless the new one was written whole; false on failure.
// When file is a symbolic link, the file it leads to is replaced so and the link stays.
bool ReplaceFileContents(const FolderItem& file, const std::string& bytes);

}  // namespace platform
