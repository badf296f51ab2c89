#pragma once
// The settings file: an INI-style text of "[Section]" headers and "key=value" entries, every line
// ended by a carriage return. Every read reads the whole file; every write rewrites it. Sections
// and keys keep the order in which they were first written; a changed value is replaced where it
// stands. Names are matched with their exact letters.
#include "platform/files/folder_item.h"

#include <cstdint>
#include <optional>
#include <string>

class iniClass {
public:
    explicit iniClass(platform::FolderItem file);

    // Sets value to the entry's value, or to "" when there is none, and returns its length, so a
    // result above 0 means found. A file that is missing or cannot be read finds nothing.
    std::int32_t GetPreference(const std::string& section, const std::string& key, std::string& value) const;
    // Gives key the value in section, adding the file, the section or the key as needed. The new
    // text goes to a temporary file beside the old one and replaces it only once written whole,
    // so a failed write leaves the old file as it was; false then. A file that was found but
    // could not be read, now or earlier in the run, is never written: false.
    bool SetPreference(const std::string& section, const std::string& key, const std::string& value);

    const platform::FolderItem& iniFileName() const { return iniFileName_; }

private:
    // The file's text, or nothing when it is there but cannot be read; that is then remembered.
    std::optional<std::string> readText() const;

    platform::FolderItem iniFileName_;
    // Set once the file was there but could not be read. What the run read instead were defaults,
    // so storing its settings would replace the player's: nothing is written for the rest of the run.
    mutable bool unreadable_ = false;
};
