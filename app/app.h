#pragma once
// The application object: the settings object myINI and the start-up steps run when the event
// loop starts (settings folder, loading window, the New Game Options tiles).
#include "app/ini_class.h"
#include "platform/gui/application.h"

#include <memory>

class App : public platform::Application {
public:
    App(int& argc, char** argv);
    ~App() override;

    // Carries an old settings folder over, prepares the folder, makes myINI, shows the loading
    // window, cuts the option tiles.
    void Event_Open() override;
    // Cuts the six 50 x 50 option tiles out of the GameOptions picture into Module1.
    void CreateGameOptions();
    // Makes the settings folder and moves a settings file from beside the program into it when
    // that one is newer than the settings folder's (or the folder has none).
    void CheckINILocation();

    // The one settings object; nullptr until Event_Open.
    std::unique_ptr<iniClass> myINI;
};

// The application object that exists (nullptr before it is made).
class App* App();

// The settings folder's name and the settings file's name.
inline constexpr const char* kSettingsFolderName = "Quorvel";
inline constexpr const char* kSettingsFileName = "quorvel3d.ini";
