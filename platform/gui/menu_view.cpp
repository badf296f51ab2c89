#include "platform/gui/menu_view.h"

#include "platform/gui/menu_bar.h"
#include "platform/gui/nested_loops.h"
#include "platform/gui/quit_request.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace platform {
namespace {

// Keeps the action's enabled and check state equal to the item's.
void syncAction(QAction* action, const MenuItem& item)
{
    action->setEnabled(item.Enabled());
    action->setCheckable(item.Checked());
    action->setChecked(item.Checked());
}

// A shortcut reaches an item also while a menu above it is disabled.
bool reachable(const MenuItem& item)
{
    for (const MenuItem* at = &item; at; at = at->Parent()) {
        if (!at->Enabled())
            return false;
    }
    return true;
}

bool isFrameworkQuit(const MenuItem& item) { return item.Kind() == MenuItemKind::Quit && !item.HasHandler(); }

void runNow(MenuItem& item, QAction* action, const std::function<void()>& beforeUse)
{
    if (beforeUse)
        beforeUse();
    // Qt may have toggled the check itself; the item's handler decides the check mark.
    syncAction(action, item);
    if (QGuiApplication::modalWindow() || !reachable(item))
        return;
    item.Invoke();
    syncAction(action, item);
}

// Quit acts also while a modal window is open, and waits only for a long operation that runs;
// the modal wait ends with the program.
void runQuit(MenuItem& item, QAction* action, const std::function<void()>& beforeUse)
{
    if (beforeUse)
        beforeUse();
    syncAction(action, item);
    if (reachable(item))
        RequestQuit();
}

// A command runs only when the menus would let the player choose it: no modal window open, the
// item and every menu above it enabled, as the window's enabling rules set them now. One chosen
// while a long operation yields waits until it has ended, and is judged then.
void runItem(MenuItem& item, QAction* action, const std::function<void()>& beforeUse)
{
    if (isFrameworkQuit(item)) {
        runQuit(item, action, beforeUse);
        return;
    }
    RunWhenNotNested([&item, guarded = QPointer<QAction>(action), beforeUse] {
        if (guarded)
            runNow(item, guarded, beforeUse);
    });
}

// What choosing an action means, kept with the action so that its shortcut can be chosen also
// where Qt would not match it (see ChooseByShortcut).
class ItemChoice : public QObject {
public:
    ItemChoice(QAction* action, MenuItem& item, std::function<void()> beforeUse)
        : QObject(action), action_(action), item_(item), beforeUse_(std::move(beforeUse))
    {
    }
    // Judged when the long loops have ended; under a modal window that is then still open, the
    // command is refused as any other would be. Quit waits for them by itself.
    void ChooseAfterYields()
    {
        if (isFrameworkQuit(item_))
            runQuit(item_, action_, beforeUse_);
        else
            RunWhenNotYielding([this] { runNow(item_, action_, beforeUse_); }, this);
    }

private:
    QAction* action_;
    MenuItem& item_;
    std::function<void()> beforeUse_;
};

QAction* addItem(QMenu* menu, MenuItem& item, const std::function<void()>& beforeUse)
{
    if (item.IsSeparator())
        return menu->addSeparator();
    QAction* action = menu->addAction(QString::fromStdString(item.Text()));
    action->setShortcut(QKeySequence(PlatformShortcut(item.KeyboardShortcut())));
    if (item.Kind() == MenuItemKind::Quit) {
        action->setMenuRole(QAction::QuitRole);
        LetQuitKeyPastModalWindows(*action);
    } else if (item.Kind() == MenuItemKind::ApplicationMenu) {
        action->setMenuRole(QAction::AboutRole);
    } else {
        action->setMenuRole(QAction::NoRole);
    }
    syncAction(action, item);
    QPointer<QAction> guarded(action);
    item.SetChangedHook([guarded, &item] {
        if (guarded)
            syncAction(guarded, item);
    });
    QObject::connect(action, &QAction::triggered, action,
                     [action, &item, beforeUse] { runItem(item, action, beforeUse); });
    new ItemChoice(action, item, beforeUse);
    return action;
}

void fillMenu(QMenu* menu, MenuItem& parent, const std::function<void()>& beforeUse)
{
    QObject::connect(menu, &QMenu::aboutToShow, menu, [beforeUse] {
        if (beforeUse)
            beforeUse();
    });
    for (const auto& child : parent.Children()) {
        if (child->IsSubmenu()) {
            QMenu* sub = menu->addMenu(QString::fromStdString(child->Text()));
            sub->setObjectName(QString::fromStdString(child->Name()));
            QPointer<QAction> guarded(sub->menuAction());
            MenuItem* item = child.get();
            sub->menuAction()->setEnabled(item->Enabled());
            item->SetChangedHook([guarded, item] {
                if (guarded)
                    guarded->setEnabled(item->Enabled());
            });
            fillMenu(sub, *child, beforeUse);
        } else {
            addItem(menu, *child, beforeUse);
        }
    }
}

}  // namespace

QString PlatformShortcut(const std::string& shortcut)
{
    QString text = QString::fromStdString(shortcut);
    if (text.startsWith(QLatin1String("Cmd+"), Qt::CaseInsensitive))
        text = QLatin1String("Ctrl+") + text.mid(4);
    return text;
}

bool ChooseByShortcut(const QKeySequence& keys)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (QAction* action : top->actions()) {
            if (action->shortcut() != keys)
                continue;
            // ItemChoice has no meta-object of its own, so it is told apart from the action's other
            // children by its type.
            for (QObject* child : action->children()) {
                if (auto* choice = dynamic_cast<ItemChoice*>(child)) {
                    choice->ChooseAfterYields();
                    return true;
                }
            }
        }
    }
    return false;
}

QMenuBar* BuildMenuBarView(MenuBar& model, QWidget* parent, std::function<void()> beforeUse)
{
    auto* bar = new QMenuBar(parent);
    bar->setNativeMenuBar(false);
    for (const auto& top : model.Menus()) {
        QMenu* menu = bar->addMenu(QString::fromStdString(top->Text()));
        menu->setObjectName(QString::fromStdString(top->Name()));
        fillMenu(menu, *top, beforeUse);
    }
    return bar;
}

}  // namespace platform
