// The main window's opening (start state and stored options), closing (the options stored
// again, then the end of the program), resizing and activation.
#include "app/app.h"
#include "app/setting_number.h"
#include "app/window1.h"

#include "appearance/module1.h"
#include "platform/gui/application.h"
#include "platform/gui/menu_bar.h"
#include "platform/gui/system.h"
#include "platform/view3d/zeph3dspace.h"
#include "view/new_game_options.h"

#include <optional>
#include <string>

namespace {

constexpr int kWindowedWidth = 540;
constexpr int kWindowedHeight = 407;
// Widening a window past this switches it to full screen.
constexpr int kFullScreenThreshold = 540;

iniClass* settings()
{
    class App* app = App();
    return app ? app->myINI.get() : nullptr;
}

// The stored value, or nothing when the key is missing (or its value empty).
bool readSetting(const char* section, const char* key, std::string& value)
{
    iniClass* ini = settings();
    if (!ini) {
        value.clear();
        return false;
    }
    return ini->GetPreference(section, key, value) > 0;
}

void writeSetting(const char* section, const char* key, const std::string& value)
{
    if (iniClass* ini = settings())
        ini->SetPreference(section, key, value);
}

// The stored number; nothing when the key is missing, its value empty, or its number one no int holds.
std::optional<int> readNumber(const char* section, const char* key)
{
    std::string value;
    if (!readSetting(section, key, value))
        return std::nullopt;
    return SettingNumber(value);
}

// A stored level or row count: 0, missing or outside 1..last gives the fallback.
int readChoice(const char* key, int last, int fallback)
{
    const std::optional<int> n = readNumber("Options", key);
    return (n && *n >= 1 && *n <= last) ? *n : fallback;
}

// A stored switch: on when the number is 1 or the key is missing.
bool readSwitch(const char* key)
{
    const std::optional<int> n = readNumber("Options", key);
    return !n || *n == 1;
}

}  // namespace

void Window1::centreOnScreen()
{
    SetTop((platform::System::ScreenHeight() - Height()) / 2);
    SetLeft((platform::System::ScreenWidth() - Width()) / 2);
}

void Window1::Event_Open()
{
    doOpeningAnima = true;
    centreOnScreen();
    Module1::transamount = 100;
    Initialize();
    PL = 1;
    ballcount = 0;
    currenth.fill(0);
    startvar = 0;
    PegIndex = 12;
    iiii = 0.0;
    fly = 0;
    mCamOrin = platform::Quaternion();
    SavedViewBRDOrin = platform::Quaternion();
    SavedViewCamOrin = platform::Quaternion();
    mCamPos = platform::Vector3D(0, 0, 0);
    SavedViewCamPos = platform::Vector3D(0, 0, 0);
    if (platform::Zeph3DSpace* view = GameView())
        view->Camera()->Position = platform::Vector3D(0, 5, 20);
    restoreOptions();
    FirstGameFlag = true;
}

void Window1::restoreOptions()
{
    Quads2Win = readChoice("Quads", 4, 3);
    mnuVLevel(Quads2Win)->SetChecked(true);

    mnuShowHand()->SetChecked(readSwitch("ShowHand"));

    df = readChoice("Level", 8, 3);
    mnuLevelValue(df)->SetChecked(true);

    if (readSwitch("FullScreen")) {
        SetFullScreen(true);
        SetMenuBarVisible(false);
        // Some systems report no resize for a full-screen window: mark it here, not in the
        // resize handler only, so the next close stores full screen again.
        mnuFullScreen()->SetChecked(true);
    } else {
        restoreWindowPlace();
    }
}

void Window1::restoreWindowPlace()
{
    if (const std::optional<int> top = readNumber("Screen", "Top"))
        SetTop(*top);
    else
        SetTop((platform::System::ScreenHeight() - Height()) / 2);
    if (const std::optional<int> left = readNumber("Screen", "Left"))
        SetLeft(*left);
    else
        SetLeft((platform::System::ScreenWidth() - Width()) / 2);
    SetWidth(readNumber("Screen", "Width").value_or(kWindowedWidth));
    SetHeight(readNumber("Screen", "Height").value_or(kWindowedHeight));
    // Qt reports no resize of a hidden window: the stored width gets the resize rule here, so the
    // item is checked from now on and the window is shown full screen.
    fullScreenWhenWide();
    // A place stored with other screens attached, or a damaged file, must not open the window
    // where the player cannot reach it.
    KeepOnScreen();
}

void Window1::fullScreenWhenWide()
{
    if (Width() > kFullScreenThreshold && !mnuFullScreen()->Checked()) {
        mnuFullScreen()->SetChecked(true);
        SetFullScreen(true);
        SetMenuBarVisible(false);
    }
}

void Window1::Event_Close()
{
    storeOptions();
    if (platform::Application* app = platform::Application::Current())
        app->Quit();
}

void Window1::storeOptions()
{
    writeSetting("Options", "ShowHand", mnuShowHand()->Checked() ? "1" : "0");
    writeSetting("Options", "Level", std::to_string(df));
    writeSetting("Options", "Quads", std::to_string(Quads2Win));
    writeSetting("Options", "FullScreen", mnuFullScreen()->Checked() ? "1" : "0");
    // A window far off the screen keeps the place stored before.
    if (-100 < Top() && Top() < 10000) {
        writeSetting("Screen", "Top", std::to_string(Top()));
        writeSetting("Screen", "Left", std::to_string(Left()));
    }
    writeSetting("Screen", "Width", std::to_string(Width()));
    writeSetting("Screen", "Height", std::to_string(Height()));
}

void Window1::Event_Resized()
{
    fullScreenWhenWide();
    if (Module1::NGOUp) {
        if (NewGameOptions* options = ngoIfOpen())
            options->PosMe();
    }
}

void Window1::Event_Activate() { isFront = true; }

void Window1::Event_Deactivate() { isFront = false; }
