/*
 * Keeps the menu model as a tree: each item owns its children and points back to its parent, and
 * every lookup walks the whole tree depth first, parent before children, comparing names without
 * regard to letter case. The enabled and check setters call the view's hook only when the value
 * really changes. Bind and ResetEnabling reach every matching item.
 */
#include "platform/gui/menu_bar.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

// Sizes are compared first, so "Open" and "OPEN" match while "Open" and "Opens" do not; each char
// goes through unsigned char because std::tolower needs a value in that range.
bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Preorder: a submenu is visited before its own items, which gives menu order.
void walk(const std::vector<std::unique_ptr<MenuItem>>& items, const std::function<void(MenuItem&)>& visit)
{
    for (const auto& item : items) {
        visit(*item);
        walk(item->Children(), visit);
    }
}

}  // namespace

MenuItem::MenuItem(std::string name, std::string text, MenuItemKind kind)
    : name_(std::move(name)), text_(std::move(text)), kind_(kind)
{
}

void MenuItem::SetKeyboardShortcut(std::string shortcut) { shortcut_ = std::move(shortcut); }

void MenuItem::SetEnabled(bool on)
{
    // An unchanged value returns early, so the hook, and with it the view's update, runs only on a
    // real change.
    if (enabled_ == on)
        return;
    enabled_ = on;
    notify();
}

void MenuItem::SetChecked(bool on)
{
    if (checked_ == on)
        return;
    checked_ = on;
    notify();
}

void MenuItem::Append(std::unique_ptr<MenuItem> child)
{
    // The parent link is set while child still holds the item, since after the move child is
    // empty.
    child->parent_ = this;
    children_.push_back(std::move(child));
}

// The handler receives the item's own index, NoIndex (0) for an item without one.
bool MenuItem::Invoke() { return handler_ ? handler_(index_) : false; }

void MenuItem::notify()
{
    if (changed_)
        changed_();
}

void MenuBar::Append(std::unique_ptr<MenuItem> menu) { menus_.push_back(std::move(menu)); }

void MenuBar::ForEach(const std::function<void(MenuItem&)>& visit) const { walk(menus_, visit); }

MenuItem* MenuBar::Find(std::string_view name) const
{
    MenuItem* found = nullptr;
    ForEach([&](MenuItem& item) {
        // With !found, later matches never replace the first one, though the walk still visits
        // every item.
        if (!found && sameName(item.Name(), name))
            found = &item;
    });
    return found;
}

MenuItem* MenuBar::Find(std::string_view name, int index) const
{
    MenuItem* found = nullptr;
    ForEach([&](MenuItem& item) {
        if (!found && item.Index() == index && sameName(item.Name(), name))
            found = &item;
    });
    return found;
}

std::vector<MenuItem*> MenuBar::FindAll(std::string_view name) const
{
    std::vector<MenuItem*> found;
    ForEach([&](MenuItem& item) {
        if (sameName(item.Name(), name))
            found.push_back(&item);
    });
    return found;
}

bool MenuBar::Bind(std::string_view name, MenuItem::Handler handler)
{
    const auto items = FindAll(name);
    for (MenuItem* item : items)
        item->SetHandler(handler);
    // True when at least one item received the handler.
    return !items.empty();
}

void MenuBar::ResetEnabling()
{
    // Each item whose state changes here fires its hook.
    ForEach([](MenuItem& item) { item.SetEnabled(item.AutoEnable()); });
}

}  // namespace platform
