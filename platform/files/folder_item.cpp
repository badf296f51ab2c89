// The user's folders and the program's own, as the platform names them.
#include "platform/files/folder_item.h"

#include <QCoreApplication>
#include <QStandardPaths>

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

}  // namespace platform
