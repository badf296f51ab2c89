#pragma once
// The settings file: an INI-style text of "[Section]" headers and "key=value" entries, every line
// ended by a carriage return. Every read reads the whole file; every write rewrites it. Sections
// and keys keep the order in which they were first written; a changed value is replaced where it
// stands. Names are matched with their exact letters.
#include "platform/files/folder_item.h"

#include <cstdint>
#include <string>

class iniClass {
public:
    explicit iniClass(platform::FolderItem file);

    // Sets value to the entry's value, or to "" when there is none, and returns its length, so a
    // result above 0 means found. A file that is missing or cannot be read finds nothing.
    std::int32_t GetPreference(const std::string& section, const std::string& key, std::string& value) const;
    // Gives key the value in section, adding the file, the section or the key as needed. The new
    // text goes to a temporary file beside the old one and replaces it only once written whole,
    // so a failed write leaves the old file as it was; false then.
    bool SetPreference(const std::string& section, const std::string& key, const std::string& value);

    const platform::FolderItem& iniFileName() const { return iniFileName_; }

private:
    platform::FolderItem iniFileName_;
};
