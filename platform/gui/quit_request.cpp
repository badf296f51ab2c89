#include "platform/gui/quit_request.h"

#include "platform/gui/application.h"
#include "platform/runtime.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>

namespace platform {
namespace {

bool quitWaiting = false;

void quitNow()
{
    if (Application* app = Application::Current())
        app->Quit();
    else
        QCoreApplication::quit();
}

// What runs now may be the middle of a long loop (a timer run by its yield): look again from the
// event loop's next turn, which is the loop's next yield while it goes on.
void quitOnceNotYielding()
{
    if (!Yielding()) {
        quitWaiting = false;
        quitNow();
        return;
    }
    QTimer::singleShot(0, QCoreApplication::instance(), quitOnceNotYielding);
}

class QuitKeyWatch : public QObject {
public:
    explicit QuitKeyWatch(QAction& quit) : QObject(&quit), quit_(quit) { qApp->installEventFilter(this); }
    ~QuitKeyWatch() override
    {
        if (qApp)
            qApp->removeEventFilter(this);
    }

    // The key reaches the window with the keyboard first as a shortcut override; taken here, it
    // goes no further, so it acts once however far it would have been passed on.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !QGuiApplication::modalWindow())
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (quit_.shortcut().isEmpty() || QKeySequence(key->keyCombination()) != quit_.shortcut())
            return QObject::eventFilter(watched, event);
        event->accept();
        quit_.trigger();
        return true;
    }

private:
    QAction& quit_;
};

}  // namespace

void RequestQuit()
{
    if (quitWaiting)
        return;
    if (!Yielding()) {
        quitNow();
        return;
    }
    quitWaiting = true;
    QTimer::singleShot(0, QCoreApplication::instance(), quitOnceNotYielding);
}

void LetQuitKeyPastModalWindows(QAction& quit) { new QuitKeyWatch(quit); }

}  // namespace platform
