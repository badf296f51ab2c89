// The menu bar model: lookup by name and index, binding, enabling.
#include "platform/gui/menu_bar.h"

#include <gtest/gtest.h>

namespace {

using platform::MenuBar;
using platform::MenuItem;

// An index of 0 leaves SetIndex uncalled; any other value is set as the item's index.
std::unique_ptr<MenuItem> item(const char* name, const char* text, int index = 0, bool autoEnable = true)
{
    auto made = std::make_unique<MenuItem>(name, text);
    if (index)
        made->SetIndex(index);
    made->SetAutoEnable(autoEnable);
    return made;
}

std::unique_ptr<MenuBar> sample()
{
    auto bar = std::make_unique<MenuBar>();
    auto options = item("mnuOptions", "&Options");
    // Levels has autoEnable off and holds three items all named mnuLevelValue, told apart only by
    // the indexes 1 to 3.
    auto levels = item("mnuLevel", "Levels...", 0, false);
    for (int i = 1; i <= 3; ++i)
        levels->Append(item("mnuLevelValue", "Level", i));
    options->Append(std::move(levels));
    options->Append(item("mnuToggle", "Toggle Turn"));
    bar->Append(std::move(options));
    return bar;
}

class MenuBarModel : public ::testing::Test {
protected:
    // Each test gets a fresh bar, because gtest builds a new fixture for every test.
    std::unique_ptr<MenuBar> sample_ = sample();
};

TEST_F(MenuBarModel, FindsByNameAndIndexIgnoringCase)
{
    MenuBar& bar = *sample_;
    ASSERT_NE(bar.Find("MNULEVELVALUE", 2), nullptr);
    EXPECT_EQ(bar.Find("mnulevelvalue", 2)->Index(), 2);
    // Only the indexes 1 to 3 exist, so index 4 finds nothing.
    EXPECT_EQ(bar.Find("mnuLevelValue", 4), nullptr);
    EXPECT_EQ(bar.Find("mnuToggle")->Parent(), bar.Find("mnuOptions"));
    EXPECT_EQ(bar.FindAll("mnuLevelValue").size(), 3u);
    EXPECT_EQ(bar.Find("nothing"), nullptr);
}

TEST_F(MenuBarModel, BindServesEveryItemOfTheName)
{
    MenuBar& bar = *sample_;
    int last = 0;
    // One Bind serves all three items of the same name and returns true because the name exists;
    // an unknown name returns false.
    EXPECT_TRUE(bar.Bind("mnuLevelValue", [&](int index) {
        last = index;
        return false;
    }));
    EXPECT_FALSE(bar.Bind("nothing", [](int) { return true; }));
    // Invoking the third item passes its index, 3, to the handler.
    bar.Find("mnuLevelValue", 3)->Invoke();
    EXPECT_EQ(last, 3);
    EXPECT_FALSE(bar.Find("mnuToggle")->Invoke()) << "no handler bound";
}

TEST_F(MenuBarModel, ResetEnablingFollowsAutoEnable)
{
    MenuBar& bar = *sample_;
    bar.Find("mnuToggle")->SetEnabled(false);
    bar.Find("mnuLevel")->SetEnabled(true);
    // ResetEnabling sets enabling from autoEnable alone, undoing both of the manual changes above.
    bar.ResetEnabling();
    EXPECT_TRUE(bar.Find("mnuToggle")->Enabled());
    EXPECT_FALSE(bar.Find("mnuLevel")->Enabled());
}

TEST_F(MenuBarModel, ChangeHookSeesOnlyRealChanges)
{
    MenuBar& bar = *sample_;
    MenuItem* toggle = bar.Find("mnuToggle");
    int changes = 0;
    toggle->SetChangedHook([&] { ++changes; });
    toggle->SetChecked(true);
    // Setting the same checked state twice counts once, so the hook fires for the first check and
    // for the disable, giving 2.
    toggle->SetChecked(true);
    toggle->SetEnabled(false);
    EXPECT_EQ(changes, 2);
}

}  // namespace
