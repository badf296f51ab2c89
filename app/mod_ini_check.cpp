#include "app/mod_ini_check.h"

#include "platform/files/folder_item.h"

namespace modINICheck {

void CheckINILocation(const std::string& name)
{
    const platform::FolderItem target = platform::ApplicationDataFolder() / name;
    if (platform::ItemExists(target))
        return;
    const platform::FolderItem source = platform::PreferencesFolder() / name;
    if (platform::ItemExists(source))
        platform::CopyItem(source, target);  // a failed copy leaves the start as a first start
}

}  // namespace modINICheck
