// The program's menu tree: shape, names, indices, captions, shortcuts and AutoEnable flags.
#include "app/menu_bar1.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::MenuItem;

// The test expects MenuBar1() to hand back the same pointer on every call, and the bar to hold
// exactly two top-level menus.
TEST(MenuBar1, IsBuiltOnceAndShared)
{
    class MenuBar1* first = MenuBar1();
    EXPECT_EQ(MenuBar1(), first);
    ASSERT_EQ(first->Menus().size(), 2u);
}

TEST(MenuBar1, MenusAndSubmenusHoldTheirItems)
{
    // Count() is the number of direct children only. mnuOptions has 10 because the items inside
    // its submenus are not added, and mnuQuads alone holds its four mnuVLevel rows.
    const struct {
        const char* name;
        std::size_t count;
    } rows[] = {{"FileMenu", 2}, {"mnuOptions", 10}, {"mnuQuads", 4}, {"mnuLevel", 8}, {"mnuCamView", 3},
                {"OptionsMusicOptions", 5}};
    for (const auto& row : rows) {
        // Find with a name only is used for items that are not grouped, where each name appears
        // once in the tree.
        const MenuItem* item = MenuBar1()->Find(row.name);
        ASSERT_NE(item, nullptr) << row.name;
        EXPECT_EQ(item->Count(), row.count) << row.name;
    }
    EXPECT_EQ(MenuBar1()->Menus()[0]->Name(), "FileMenu");
    EXPECT_EQ(MenuBar1()->Menus()[1]->Name(), "mnuOptions");
}

// One row per menu item. An empty parent marks a top-level menu. Index 0 marks an item outside any
// group, and 1 and up number the items of a group that share one name, such as mnuLevelValue 1 to
// 8.
struct ItemRow {
    const char* parent;
    const char* name;
    int index;
    const char* text;
    const char* shortcut;
    bool autoEnable;
};

// Every item in menu order.
const ItemRow kTree[] = {
    {"", "FileMenu", 0, "&File", "", true},
    {"FileMenu", "mnuNewGame", 0, "New Game", "Cmd+N", false},
    {"FileMenu", "FileQuit", 0, "Quit", "Cmd+Q", true},
    {"", "mnuOptions", 0, "&Options", "", true},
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
    {"mnuOptions", "FileAbout", 0, "About Quorvel 3d...", "", true},
};

TEST(MenuBar1, TreeMatchesTheTableInOrder)
{
    std::vector<const MenuItem*> walked;
    // ForEach is expected to visit depth-first, each item before its children. For example,
    // mnuQuads comes before its four mnuVLevel rows, and they come before mnuLevel, giving 34
    // visits for the 34 rows of kTree.
    MenuBar1()->ForEach([&](MenuItem& item) { walked.push_back(&item); });
    ASSERT_EQ(walked.size(), std::size(kTree));
    for (std::size_t i = 0; i < walked.size(); ++i) {
        const ItemRow& row = kTree[i];
        const MenuItem& item = *walked[i];
        // The index goes into the trace because the grouped rows share a name, so a failure on
        // "mnuLevelValue" alone would not say which one.
        SCOPED_TRACE(std::string(row.name) + " " + std::to_string(row.index));
        EXPECT_EQ(item.Name(), row.name);
        EXPECT_EQ(item.Index(), row.index);
        EXPECT_EQ(item.Text(), row.text);
        EXPECT_EQ(item.KeyboardShortcut(), row.shortcut);
        EXPECT_EQ(item.AutoEnable(), row.autoEnable);
        // Top-level menus have no parent, so the empty string stands for them in the table.
        EXPECT_EQ(item.Parent() ? item.Parent()->Name() : std::string(), row.parent);
        EXPECT_FALSE(item.Checked()) << "nothing is checked after building";
    }
}

TEST(MenuBar1, SpecialItemsHaveTheirKinds)
{
    // Only these three items carry something beyond the table: FileQuit and FileAbout a kind, and
    // mnuDash457, whose caption is "-", being a separator.
    EXPECT_EQ(MenuBar1()->Find("FileQuit")->Kind(), platform::MenuItemKind::Quit);
    EXPECT_EQ(MenuBar1()->Find("FileAbout")->Kind(), platform::MenuItemKind::ApplicationMenu);
    EXPECT_TRUE(MenuBar1()->Find("mnuDash457")->IsSeparator());
}

TEST(MenuBar1, LookupIgnoresLetterCase)
{
    // Grouped items are looked up by name plus index, and neither needs the stored letter case.
    ASSERT_NE(MenuBar1()->Find("MNUVLEVEL", 1), nullptr);
    EXPECT_EQ(MenuBar1()->Find("MNUVLEVEL", 1)->Text(), "1 Row");
    EXPECT_EQ(MenuBar1()->Find("mnushowhand"), MenuBar1()->Find("mnuShowHand"));
}

struct OutsideRow {
    const char* name;
    int index;
};

// Each row names an item and an index that must not match. mnuVLevel runs 1 to 4, so 0, 5 and -1
// miss. mnuLevelValue runs 1 to 8, so 0 and 9 miss. mnuToggle is ungrouped at index 0, so 1
// misses.
class OutsideTheGroup : public ::testing::TestWithParam<OutsideRow> {};

TEST_P(OutsideTheGroup, FindsNoItem)
{
    EXPECT_EQ(MenuBar1()->Find(GetParam().name, GetParam().index), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Indices, OutsideTheGroup,
                         ::testing::Values(OutsideRow{"mnuVLevel", 0}, OutsideRow{"mnuVLevel", 5},
                                           OutsideRow{"mnuVLevel", -1}, OutsideRow{"mnuLevelValue", 0},
                                           OutsideRow{"mnuLevelValue", 9}, OutsideRow{"mnuToggle", 1},
                                           OutsideRow{"NoSuchItem", 0}));

}  // namespace
