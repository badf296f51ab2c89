#include "platform/files/folder_item.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <system_error>

namespace platform {
namespace {

FolderItem standardFolder(QStandardPaths::StandardLocation location)
{
    return FolderItem(QStandardPaths::writableLocation(location).toStdString());
}

}  // namespace

FolderItem ApplicationDataFolder() { return standardFolder(QStandardPaths::GenericDataLocation); }
FolderItem PreferencesFolder() { return standardFolder(QStandardPaths::GenericConfigLocation); }
FolderItem ApplicationFolder() { return FolderItem(QCoreApplication::applicationDirPath().toStdString()); }

bool ItemExists(const FolderItem& item)
{
    std::error_code ec;
    return std::filesystem::exists(item, ec);
}

bool CreateFolder(const FolderItem& folder)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return std::filesystem::is_directory(folder, ec);
}

bool CopyItem(const FolderItem& source, const FolderItem& target)
{
    std::error_code ec;
    const auto options = std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy(source, target, options, ec);
    return !ec;
}

bool DeleteItem(const FolderItem& item)
{
    std::error_code ec;
    std::filesystem::remove(item, ec);
    return !ec && !std::filesystem::exists(item, ec);
}

bool MoveFile(const FolderItem& source, const FolderItem& target)
{
    return CopyItem(source, target) && DeleteItem(source);
}

}  // namespace platform
