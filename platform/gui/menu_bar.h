#pragma once
// The menu bar model: a tree of named items that the program builds once and shares. Items are
// found by name (letter case ignored), or by name and index for items of a shared name; a view
// (the window's QMenuBar) shows the tree and follows every change of an item's state.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class MenuItemKind { Plain, Quit, ApplicationMenu };

class MenuItem {
public:
    // A handler receives the index of the item chosen (0 for items without an index) and returns
    // whether the command should be passed on.
    using Handler = std::function<bool(int index)>;
    static constexpr int NoIndex = 0;

    MenuItem(std::string name, std::string text, MenuItemKind kind = MenuItemKind::Plain);

    const std::string& Name() const { return name_; }
    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }
    // The caption: "&" marks the access key, "-" alone makes a separator.
    const std::string& Text() const { return text_; }
    bool IsSeparator() const { return text_ == "-"; }
    // "Cmd+" and one character, Cmd being the platform's command key (Ctrl here); empty for none.
    const std::string& KeyboardShortcut() const { return shortcut_; }
    void SetKeyboardShortcut(std::string shortcut);
    MenuItemKind Kind() const { return kind_; }

    bool AutoEnable() const { return autoEnable_; }
    void SetAutoEnable(bool on) { autoEnable_ = on; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool Checked() const { return checked_; }
    void SetChecked(bool on);

    // Submenus hold items; plain items hold none.
    void Append(std::unique_ptr<MenuItem> child);
    const std::vector<std::unique_ptr<MenuItem>>& Children() const { return children_; }
    std::size_t Count() const { return children_.size(); }
    MenuItem* Parent() const { return parent_; }
    bool IsSubmenu() const { return !children_.empty(); }

    void SetHandler(Handler handler) { handler_ = std::move(handler); }
    bool HasHandler() const { return static_cast<bool>(handler_); }
    // Runs the bound handler; false when none is bound.
    bool Invoke();

    // Called after Enabled or Checked changes (the view keeps its widgets in step).
    void SetChangedHook(std::function<void()> hook) { changed_ = std::move(hook); }

private:
    void notify();

    std::string name_;
    std::string text_;
    std::string shortcut_;
    MenuItemKind kind_;
    int index_ = NoIndex;
    bool autoEnable_ = true;
    bool enabled_ = true;
    bool checked_ = false;
    MenuItem* parent_ = nullptr;
    std::vector<std::unique_ptr<MenuItem>> children_;
    Handler handler_;
    std::function<void()> changed_;
};

class MenuBar {
public:
    virtual ~MenuBar() = default;

    void Append(std::unique_ptr<MenuItem> menu);
    const std::vector<std::unique_ptr<MenuItem>>& Menus() const { return menus_; }

    // The first item of that name anywhere in the tree, letter case ignored; nullptr when none.
    MenuItem* Find(std::string_view name) const;
    // The item of that name and index; nullptr when none (an index outside its group).
    MenuItem* Find(std::string_view name, int index) const;
    // Every item of that name, in menu order.
    std::vector<MenuItem*> FindAll(std::string_view name) const;

    // Binds handler to every item of that name; false when no item has that name.
    bool Bind(std::string_view name, MenuItem::Handler handler);

    // Brings the enabled states up to date before the menus are used: every item is enabled
    // exactly when it has AutoEnable; the window's enabling event then applies its rules.
    void ResetEnabling();

    // Walks every item, depth first, in menu order.
    void ForEach(const std::function<void(MenuItem&)>& visit) const;

private:
    std::vector<std::unique_ptr<MenuItem>> menus_;
};

}  // namespace platform
