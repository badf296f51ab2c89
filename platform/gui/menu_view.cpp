#include "platform/gui/menu_view.h"

#include "platform/gui/application.h"
#include "platform/gui/menu_bar.h"

#include <QAction>
#include <QCoreApplication>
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

void runItem(MenuItem& item, QAction* action)
{
    if (item.Kind() == MenuItemKind::Quit && !item.HasHandler()) {
        if (Application* app = Application::Current())
            app->Quit();
        else
            QCoreApplication::quit();
        return;
    }
    // Qt may have toggled the check itself; the item's handler decides the check mark.
    syncAction(action, item);
    item.Invoke();
    syncAction(action, item);
}

QAction* addItem(QMenu* menu, MenuItem& item)
{
    if (item.IsSeparator())
        return menu->addSeparator();
    QAction* action = menu->addAction(QString::fromStdString(item.Text()));
    action->setShortcut(QKeySequence(PlatformShortcut(item.KeyboardShortcut())));
    if (item.Kind() == MenuItemKind::Quit)
        action->setMenuRole(QAction::QuitRole);
    else if (item.Kind() == MenuItemKind::ApplicationMenu)
        action->setMenuRole(QAction::AboutRole);
    else
        action->setMenuRole(QAction::NoRole);
    syncAction(action, item);
    QPointer<QAction> guarded(action);
    item.SetChangedHook([guarded, &item] {
        if (guarded)
            syncAction(guarded, item);
    });
    QObject::connect(action, &QAction::triggered, action, [action, &item] { runItem(item, action); });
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
            addItem(menu, *child);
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
