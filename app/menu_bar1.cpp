/*
 * Builds the menu bar from two row tables, one for each top-level menu. Each row becomes a
 * MenuItem with its caption, shortcut, auto-enable flag and optional index, and is appended either
 * to the bar or to the item its parent names. The constructor builds File before Options, which
 * fixes their order on the bar. One shared instance is made on demand and dropped by
 * ReleaseMenuBar1.
 */
#include "app/menu_bar1.h"

#include <memory>

namespace {

using platform::MenuItem;
using platform::MenuItemKind;

// One row of the menu tree: the item's parent, name, index (0 for none), caption, shortcut and
// AutoEnable flag, in menu order.
struct MenuRow {
    const char* parent;
    const char* name;
    // Nonzero marks one member of an indexed set that shares a name, as the four mnuVLevel rows
    // do; 0 leaves the index unset.
    int index;
    const char* text;
    const char* shortcut;
    bool autoEnable;
    // Defaults to Plain; only the Quit row and the About row set another kind.
    MenuItemKind kind = MenuItemKind::Plain;
};

// The parent value that puts a row straight onto the bar.
constexpr const char* kBar = "";

const MenuRow kFileRows[] = {
    {kBar, "FileMenu", 0, "&File", "", true},
    {"FileMenu", "mnuNewGame", 0, "New Game", "Cmd+N", false},
    {"FileMenu", "FileQuit", 0, "Quit", "Cmd+Q", true, MenuItemKind::Quit},
};

const MenuRow kOptionsRows[] = {
    {kBar, "mnuOptions", 0, "&Options", "", true},
    {"mnuOptions", "mnuQuads", 0, "Victory Requirements", "", false},
    {"mnuQuads", "mnuVLevel", 1, "1 Row", "", false},
    {"mnuQuads", "mnuVLevel", 2, "2 Rows", "", false},
    {"mnuQuads", "mnuVLevel", 3, "3 Rows", "", false},
    {"mnuQuads", "mnuVLevel", 4, "4 Rows", "", false},
    {"mnuOptions", "mnuLevel", 0, "Levels...", "", false},
    {"mnuLevel", "mnuLevelValue", 1, "Level 1", "Cmd+1", true},
    {"mnuLevel", "mnuLevelValue", 2, "Level 2", "Cmd+2", true},
    {"mnuLevel", "mnuLevelValue", 3, "Level 3", "Cmd+3", true},
    {"mnuLevel", "mnuLevelValue", 4, "Level 4", "Cmd+4", true},
    {"mnuLevel", "mnuLevelValue", 5, "Level 5", "Cmd+5", true},
    {"mnuLevel", "mnuLevelValue", 6, "Level 6", "Cmd+6", true},
    {"mnuLevel", "mnuLevelValue", 7, "Level 7", "Cmd+7", true},
    {"mnuLevel", "mnuLevelValue", 8, "Level 8", "Cmd+8", true},
    {"mnuOptions", "mnuToggle", 0, "Toggle Turn", "Cmd+T", true},
    {"mnuOptions", "mnuCamView", 0, "Camera View", "", false},
    {"mnuCamView", "mnuShowView", 0, "Show Camera View", "Cmd+V", true},
    {"mnuCamView", "mnuDash457", 0, "-", "", true},
    {"mnuCamView", "mnuSetView", 0, "Set Camera View", "Cmd+W", true},
    {"mnuOptions", "mnuShowHand", 0, "Show Hand", "Cmd+A", true},
    {"mnuOptions", "mnuFullScreen", 0, "Full Screen", "Cmd+F", true},
    {"mnuOptions", "mnuChangeColors", 0, "Change Colors...", "", true},
    {"mnuOptions", "OptionsBa", 0, "Ball Transparency...", "", true},
    {"mnuOptions", "OptionsMusicOptions", 0, "Music Options", "", true},
    {"OptionsMusicOptions", "MusicOptionsNoMusic", 0, "No Music", "", true},
    {"OptionsMusicOptions", "MusicOptionsMusicA", 0, "Music A", "", true},
    {"OptionsMusicOptions", "MusicOptionsMusicB", 0, "Music B", "", true},
    {"OptionsMusicOptions", "MusicOptionsMusicC", 0, "Music C", "", true},
    {"OptionsMusicOptions", "MusicOptionsMusicD", 0, "Music D", "", true},
    {"mnuOptions", "FileAbout", 0, "About Quorvel 3d...", "", true, MenuItemKind::ApplicationMenu},
};

std::unique_ptr<MenuItem> makeItem(const MenuRow& row)
{
    auto item = std::make_unique<MenuItem>(row.name, row.text, row.kind);
    item->SetAutoEnable(row.autoEnable);
    if (row.index != 0)
        item->SetIndex(row.index);
    item->SetKeyboardShortcut(row.shortcut);
    return item;
}

// Each item is appended to its parent, found again by name (a submenu comes before its items).
template <std::size_t N>
void build(platform::MenuBar& bar, const MenuRow (&rows)[N])
{
    for (const MenuRow& row : rows) {
        // Rows must list a parent before its children, because the parent is looked up by name
        // among the items already appended.
        if (row.parent[0] == '\0')
            bar.Append(makeItem(row));
        else
            bar.Find(row.parent)->Append(makeItem(row));
    }
}

std::unique_ptr<class MenuBar1>& sharedInstance()
{
    // Empty until MenuBar1() is first called, and reset by ReleaseMenuBar1.
    static std::unique_ptr<class MenuBar1> instance;
    return instance;
}

}  // namespace

MenuBar1::MenuBar1()
{
    Untitled1();
    Untitled2();
}

void MenuBar1::Untitled1() { build(*this, kFileRows); }

void MenuBar1::Untitled2() { build(*this, kOptionsRows); }

class MenuBar1* MenuBar1()
{
    auto& instance = sharedInstance();
    // After ReleaseMenuBar1, the next call builds a fresh bar.
    if (!instance)
        instance = std::make_unique<class MenuBar1>();
    return instance.get();
}

void ReleaseMenuBar1() { sharedInstance().reset(); }
