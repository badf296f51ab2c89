/*
 * Builds the main window: its frame and menu bar, a Zeph3DSpace named GameView that fills the
 * content area, and five named timers, then attaches the menu handlers. No control is kept in a
 * field; GameView and Timer look each one up by name on every call. The single window lives in a
 * function-local ImplicitWindow, which Window1() fetches and Window1Exists only queries.
 */
#include "app/window1.h"

#include "app/menu_bar1.h"
#include "platform/gui/implicit_window.h"
#include "platform/gui/timer.h"
#include "platform/view3d/zeph3dspace.h"

#include <QVBoxLayout>

namespace {

constexpr platform::RGBColor kBackColor = 0xF7F5CA;  // RGB 247, 245, 202

// The menu-bar reveal polls the pointer at about the screen's refresh rate; a 1 ms period
// would only burn the processor.
constexpr int kMenuRevealPeriodMs = 16;

platform::ImplicitWindow<class Window1>& mainWindow()
{
    static platform::ImplicitWindow<class Window1> instance;
    return instance;
}

}  // namespace

Window1::Window1()
{
    SetDestroyOnClose(false);
    Layout();
    CreateControls();
    AddMenuHandlers();
}

Window1::~Window1() = default;

void Window1::Layout()
{
    SetMenuBar(::MenuBar1());
    SetTitle("Quorvel 3d");
    SetMinimumSize(100, 100);
    SetMaximumSize(640, 480);
    SetWidth(539);
    SetHeight(409);
    SetFrame(platform::FrameKind::Document);
    SetResizeable(true);
    SetCloseButton(true);
    SetClosingQuits(true);
    SetMinimizeButton(true);
    SetMaximizeButton(true);
    SetFullScreen(false);
    SetMenuBarVisible(true);
    SetBackColor(true, kBackColor);
}

void Window1::CreateControls() { _CreateControls0(); }

void Window1::_CreateControls0()
{
    // GameView fills the content area and follows every resize (locked on all four sides).
    auto* view = new platform::Zeph3DSpace(Content());
    view->setObjectName(QStringLiteral("GameView"));
    auto* layout = new QVBoxLayout(Content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    view->Hither = 0.0;  // the view keeps its own small positive minimum
    view->Yon = 600.0;
    view->FieldOfView = 50.0;
    view->SkyColor = QColor(200, 200, 255);
    view->AmbientLight = 75;
    view->AmbientColor = Qt::white;
    view->FloodLight = 90;
    view->FloodColor = Qt::white;
    view->Open = [this] { GameView_Open(); };
    view->MouseDown = [this](int x, int y) { return GameView_MouseDown(x, y); };
    view->MouseMove = [this](int x, int y) { GameView_MouseMove(x, y); };

    // Each timer but Timer6 starts off and stays off until its mode is changed, as
    // StartWinnerBlink does for Timer4. Timer6 repeats from the start.
    AddTimer("Timer2", platform::Timer::ModeOff, 33, [this] { Timer2_Action(); });
    AddTimer("Timer4", platform::Timer::ModeOff, 500, [this] { Timer4_Action(); });
    AddTimer("Timer1", platform::Timer::ModeOff, 33, [this] { Timer1_Action(); });
    AddTimer("Timer5", platform::Timer::ModeOff, 33, [this] { Timer5_Action(); });
    AddTimer("Timer6", platform::Timer::ModeMultiple, kMenuRevealPeriodMs, [this] { Timer6_Action(); });
}

platform::Zeph3DSpace* Window1::GameView() const { return Control<platform::Zeph3DSpace>("GameView"); }

platform::Timer* Window1::Timer(const char* name) const { return Control<platform::Timer>(name); }

void Window1::RedrawView()
{
    // Skips the redraw when no GameView control is found.
    if (platform::Zeph3DSpace* view = GameView())
        view->Update();
}

// In repeating mode Timer4 fires every 500 ms until its mode is changed again.
void Window1::StartWinnerBlink() { Timer("Timer4")->SetMode(platform::Timer::ModeMultiple); }

class Window1* Window1() { return mainWindow().Get(); }

// Asks the holder without creating the window, unlike Window1().
bool Window1Exists() { return mainWindow().Exists(); }
