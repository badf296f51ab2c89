#pragma once
// Refusals a test makes the file layer report for chosen files, as a player without the rights
// would meet them. Tests and CI often run as root, which reads and deletes any file whatever its
// mode, so the real refusals cannot be made there. Empty in the program.
#include "platform/files/folder_item.h"

#include <set>

namespace platform {

struct FileFaults {
    std::set<FolderItem> unreadable;   // opening these for reading fails
    std::set<FolderItem> undeletable;  // deleting these fails
};

// The refusals in force, matched against the path as the caller names the file.
FileFaults& InjectedFileFaults();

}  // namespace platform
