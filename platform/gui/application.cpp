#include "platform/gui/application.h"

#include "platform/gui/input_gate.h"
#include "platform/gui/nested_loops.h"
#include "platform/gui/window.h"
#include "platform/runtime.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QSurfaceFormat>
#include <QTimer>

#include <algorithm>
#include <vector>

#ifndef QUORVEL_VERSION
#define QUORVEL_VERSION "0.0.0"
#endif

namespace platform {
namespace {

Application* current = nullptr;

}  // namespace

// Before a shortcut is matched, the window showing the menu bar brings its items' enabled states
// up to date, as it does before a menu opens: the shortcuts act from every window.
class ShortcutWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            for (Window* window : Window::All()) {
                if (window->Menu())
                    window->UpdateMenus();
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

Application::Application(int& argc, char** argv)
{
    if (!QApplication::instance())
        ownApp_ = std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    current = this;
    // A yield repaints and runs the timers; what the player does meanwhile is judged as it comes
    // (input_gate.h), and what arrives from the network waits until the long loop has ended.
    SetEventPump([] { QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers); });
    ListenForYieldsEnding();
    shortcutWatcher_ = std::make_unique<ShortcutWatcher>();
    qApp->installEventFilter(shortcutWatcher_.get());
    // Installed last, so it sees every event first.
    inputGate_ = NewInputGate();
    qApp->installEventFilter(inputGate_.get());
}

Application::~Application()
{
    if (qApp) {
        qApp->removeEventFilter(inputGate_.get());
        qApp->removeEventFilter(shortcutWatcher_.get());
    }
    SetEventPump(nullptr);
    if (current == this)
        current = nullptr;
}

Application* Application::Current() { return current; }

void Application::UseOpenGL33Core()
{
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);
}

std::string Application::ShortVersion() const { return QCoreApplication::applicationVersion().toStdString(); }

int Application::Run()
{
    QTimer::singleShot(0, qApp, [this] { Event_Open(); });
    return QApplication::exec();
}

void Application::Quit()
{
    if (quitting_)
        return;
    quitting_ = true;
    // Newest first, so dialogs close before the main window stores its settings.
    const std::vector<Window*> windows(Window::All().rbegin(), Window::All().rend());
    for (Window* window : windows) {
        if (std::find(Window::All().begin(), Window::All().end(), window) != Window::All().end())
            window->Close();
    }
    QCoreApplication::exit(0);
}

}  // namespace platform
