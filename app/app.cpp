#include "app/app.h"

#include "app/mod_ini_check.h"
#include "appearance/module1.h"
#include "platform/files/folder_item.h"
#include "platform/media/picture.h"
#include "scene/asset_store.h"
#include "scene/frm_progress.h"

namespace {

class App* current = nullptr;

constexpr int kTileSize = 50;

// A settings file beside the program is taken in only when it is newer than the one in the
// settings folder, or there is none there. One that cannot be deleted (the program's folder is
// read-only) stays after its copy, and taking it at every start would lose every later change.
bool besideFileWanted(const platform::FolderItem& beside, const platform::FolderItem& settingsFile)
{
    const auto besideDate = platform::ModificationDate(beside);
    if (!besideDate)
        return false;
    const auto settingsDate = platform::ModificationDate(settingsFile);
    return !settingsDate || *besideDate > *settingsDate;
}

struct TileCut {
    std::shared_ptr<platform::Picture>* tile;
    int sourceX;
    int sourceY;
};

}  // namespace

App::App(int& argc, char** argv) : platform::Application(argc, argv) { current = this; }

App::~App()
{
    if (current == this)
        current = nullptr;
}

class App* App() { return current; }

void App::Event_Open()
{
    modINICheck::CheckINILocation(kSettingsFolderName);
    CheckINILocation();
    myINI = std::make_unique<iniClass>(platform::ApplicationDataFolder() / kSettingsFolderName / kSettingsFileName);
    frmProgress()->Show();
    CreateGameOptions();
}

void App::CheckINILocation()
{
    const platform::FolderItem folder = platform::ApplicationDataFolder() / kSettingsFolderName;
    // A folder that cannot be made only means the settings are not kept; the start goes on.
    platform::CreateFolder(folder);
    const platform::FolderItem beside = platform::ApplicationFolder() / kSettingsFileName;
    const platform::FolderItem settingsFile = folder / kSettingsFileName;
    if (besideFileWanted(beside, settingsFile))
        platform::MoveFile(beside, settingsFile);
}

void App::CreateGameOptions()
{
    const TileCut cuts[] = {
        {&Module1::full, 0, 0},   {&Module1::full1, 0, 50},  {&Module1::full2, 0, 100},
        {&Module1::grey, 50, 0},  {&Module1::grey1, 50, 50}, {&Module1::grey2, 50, 100},
    };
    for (const TileCut& cut : cuts) {
        auto tile = std::make_shared<platform::Picture>(kTileSize, kTileSize);
        // Without the sheet the tiles stay blank rather than missing: the options window draws them.
        if (const auto sheet = AssetStore::GameOptions())
            tile->DrawPicture(*sheet, 0, 0, cut.sourceX, cut.sourceY, kTileSize, kTileSize);
        *cut.tile = std::move(tile);
    }
}
