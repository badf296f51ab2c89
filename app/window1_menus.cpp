// The main window's menu items, found by name in its menu bar, their handlers and the rules that
// enable them before the menus are used.
#include "app/window1.h"

#include "platform/gui/menu_bar.h"
#include "platform/gui/timer.h"

namespace {

// Gives null when the window has no menu bar, so every accessor below returns null instead of
// failing.
platform::MenuItem* find(const platform::MenuBar* bar, const char* name)
{
    return bar ? bar->Find(name) : nullptr;
}

// The indexed lookup for item arrays such as mnuLevelValue 1 to 8 and mnuVLevel 1 to 4.
platform::MenuItem* find(const platform::MenuBar* bar, const char* name, int index)
{
    return bar ? bar->Find(name, index) : nullptr;
}

// Null items are skipped, so a name missing from the bar is ignored.
void enable(platform::MenuItem* item, bool on)
{
    if (item)
        item->SetEnabled(on);
}

}  // namespace

// Each accessor searches the bar by name on every call; nothing is cached, so the result always
// follows the bar as it is now.
platform::MenuItem* Window1::mnuOptions() const { return find(Menu(), "mnuOptions"); }
platform::MenuItem* Window1::FileAbout() const { return find(Menu(), "FileAbout"); }
platform::MenuItem* Window1::OptionsMusicOptions() const { return find(Menu(), "OptionsMusicOptions"); }
platform::MenuItem* Window1::MusicOptionsMusicD() const { return find(Menu(), "MusicOptionsMusicD"); }
platform::MenuItem* Window1::MusicOptionsMusicC() const { return find(Menu(), "MusicOptionsMusicC"); }
platform::MenuItem* Window1::MusicOptionsMusicB() const { return find(Menu(), "MusicOptionsMusicB"); }
platform::MenuItem* Window1::MusicOptionsMusicA() const { return find(Menu(), "MusicOptionsMusicA"); }
platform::MenuItem* Window1::MusicOptionsNoMusic() const { return find(Menu(), "MusicOptionsNoMusic"); }
platform::MenuItem* Window1::OptionsBa() const { return find(Menu(), "OptionsBa"); }
platform::MenuItem* Window1::mnuChangeColors() const { return find(Menu(), "mnuChangeColors"); }
platform::MenuItem* Window1::mnuFullScreen() const { return find(Menu(), "mnuFullScreen"); }
platform::MenuItem* Window1::mnuShowHand() const { return find(Menu(), "mnuShowHand"); }
platform::MenuItem* Window1::mnuCamView() const { return find(Menu(), "mnuCamView"); }
platform::MenuItem* Window1::mnuSetView() const { return find(Menu(), "mnuSetView"); }
platform::MenuItem* Window1::mnuDash457() const { return find(Menu(), "mnuDash457"); }
platform::MenuItem* Window1::mnuShowView() const { return find(Menu(), "mnuShowView"); }
platform::MenuItem* Window1::mnuToggle() const { return find(Menu(), "mnuToggle"); }
platform::MenuItem* Window1::mnuLevel() const { return find(Menu(), "mnuLevel"); }
// The index is passed on to the bar's lookup; checkOnly and the loops use 1 to 8 here.
platform::MenuItem* Window1::mnuLevelValue(std::int32_t index) const { return find(Menu(), "mnuLevelValue", index); }
platform::MenuItem* Window1::mnuQuads() const { return find(Menu(), "mnuQuads"); }
platform::MenuItem* Window1::mnuVLevel(std::int32_t index) const { return find(Menu(), "mnuVLevel", index); }
platform::MenuItem* Window1::FileMenu() const { return find(Menu(), "FileMenu"); }
platform::MenuItem* Window1::FileQuit() const { return find(Menu(), "FileQuit"); }
platform::MenuItem* Window1::mnuNewGame() const { return find(Menu(), "mnuNewGame"); }

// Must run once the menu bar exists, since the bar is used without a null check. Each lambda
// captures this, and the int it receives is the item's index, used only by the two arrays and
// ignored elsewhere.
void Window1::AddMenuHandlers()
{
    platform::MenuBar* bar = Menu();
    bar->Bind("FileAbout", [this](int) { return _FileAbout_Action(); });
    bar->Bind("mnuLevelValue", [this](int index) { return _mnuLevelValue_Action(index); });
    bar->Bind("mnuToggle", [this](int) { return _mnuToggle_Action(); });
    bar->Bind("mnuShowView", [this](int) { return _mnuShowView_Action(); });
    bar->Bind("mnuSetView", [this](int) { return _mnuSetView_Action(); });
    bar->Bind("mnuShowHand", [this](int) { return _mnuShowHand_Action(); });
    bar->Bind("mnuNewGame", [this](int) { return _mnuNewGame_Action(); });
    bar->Bind("mnuFullScreen", [this](int) { return _mnuFullScreen_Action(); });
    bar->Bind("mnuVLevel", [this](int index) { return _mnuvLevel_Action(index); });
    bar->Bind("mnuChangeColors", [this](int) { return _mnuChangeColors_Action(); });
    bar->Bind("OptionsBa", [this](int) { return _OptionsBa_Action(); });
    bar->Bind("MusicOptionsNoMusic", [this](int) { return _MusicOptionsNoMusic_Action(); });
    bar->Bind("MusicOptionsMusicA", [this](int) { return _MusicOptionsMusicA_Action(); });
    bar->Bind("MusicOptionsMusicB", [this](int) { return _MusicOptionsMusicB_Action(); });
    bar->Bind("MusicOptionsMusicC", [this](int) { return _MusicOptionsMusicC_Action(); });
    bar->Bind("MusicOptionsMusicD", [this](int) { return _MusicOptionsMusicD_Action(); });
}

void Window1::Event_EnableMenuItems()
{
    // Level is enabled only when players is 0 or 1; at 2 or 3 it is greyed out.
    enable(mnuLevel(), -1 < players && players < 2);
    enable(mnuCamView(), players > 0);
    enable(mnuShowView(), hasSetView);
    // Toggle is enabled only before the first turn and only while players is not negative.
    enable(mnuToggle(), !DidFirstTurn && players > -1);
    enable(mnuQuads(), true);
    // The four row-count items are fixed once DidFirstTurn is set.
    for (int i = 1; i <= 4; ++i)
        enable(mnuVLevel(i), !DidFirstTurn);
    enable(mnuShowHand(), true);
    // New Game is enabled only while Timer2 is off.
    enable(mnuNewGame(), Timer("Timer2")->Mode() == platform::Timer::ModeOff);
    for (platform::MenuItem* item : {OptionsMusicOptions(), MusicOptionsMusicA(), MusicOptionsMusicB(),
                                     MusicOptionsMusicC(), MusicOptionsMusicD(), MusicOptionsNoMusic()})
        enable(item, true);
}

// Clears the whole group first and checks the chosen item last; the chosen item is usually in the
// group, so the reverse order would clear it again. Null items and a null choice are skipped.
void Window1::checkOnly(platform::MenuItem* chosen, std::initializer_list<platform::MenuItem*> group)
{
    for (platform::MenuItem* item : group) {
        if (item)
            item->SetChecked(false);
    }
    if (chosen)
        chosen->SetChecked(true);
}

// False when the item cannot be found.
bool Window1::ShowHandChecked() const
{
    const platform::MenuItem* item = mnuShowHand();
    return item && item->Checked();
}
