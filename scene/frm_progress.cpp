#include "scene/frm_progress.h"

#include "app/app.h"
#include "app/window1.h"
#include "platform/gui/application.h"
#include "platform/gui/implicit_window.h"
#include "platform/gui/message_box.h"
#include "platform/gui/system.h"
#include "platform/gui/timer.h"
#include "platform/view3d/zeph3dspace.h"
#include "scene/color_setting.h"

#include <QGroupBox>
#include <QProgressBar>

#include <string>

namespace {

constexpr int kWidth = 429;
constexpr int kHeight = 88;

platform::ImplicitWindow<class frmProgress>& Instance()
{
    static platform::ImplicitWindow<class frmProgress> window;
    return window;
}

// The stored colour of key, or fallback when the key is missing or empty (or there are no
// settings yet).
Color StoredColor(const char* key, Color fallback)
{
    std::string value;
    class App* app = App();
    if (app == nullptr || app->myINI == nullptr || app->myINI->GetPreference("Color", key, value) <= 0)
        return fallback;
    return ColorFromSetting(value, fallback);
}

}  // namespace

class frmProgress* frmProgress() { return Instance().Get(); }

bool frmProgressOpen() { return Instance().Exists() && !Instance().Existing()->IsClosed(); }

frmProgress::frmProgress()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
}

void frmProgress::Layout()
{
    SetFrame(platform::FrameKind::PlainBox);
    SetTitle("");
    SetCloseButton(false);
    SetMinimizeButton(false);
    SetMaximizeButton(false);
    SetResizeable(false);
    SetMinimumSize(64, 64);
    SetMaximumSize(32000, 32000);
    SetWidth(kWidth);
    SetHeight(kHeight);
}

void frmProgress::CreateControls()
{
    auto* group = new QGroupBox("Loading shapes and sounds...", Content());
    group->setObjectName("GroupBox1");
    group->setGeometry(20, 14, 389, 54);
    // The bar's design place (36, 39) is in window coordinates; the group box holds it.
    auto* bar = new QProgressBar(group);
    bar->setObjectName("ProgressBar1");
    bar->setGeometry(36 - 20, 39 - 14, 356, 12);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    AddTimer("Timer1", platform::Timer::ModeSingle, 1, [this] { Timer1_Action(); });
}

// The window has no menu commands of its own.
void frmProgress::AddMenuHandlers() {}

void frmProgress::Event_Open()
{
    SetTop(static_cast<int>((platform::System::ScreenHeight() - Height()) / 3.0));
    SetLeft(static_cast<int>((platform::System::ScreenWidth() - Width()) / 2.0));
    Module1::ccolor[1] = StoredColor("Color1", kDefaultPlayer1Color);
    Module1::ccolor[2] = StoredColor("Color2", kDefaultPlayer2Color);
    Module1::ccolor[3] = StoredColor("Color3", kDefaultWinnerColor);
    Show();
}

// Closed before its timer fired (every opening closes the loading window, also a new one made only
// to be closed): the scene must not be built a second time.
void frmProgress::Event_Close()
{
    if (auto* timer = Control<platform::Timer>("Timer1"))
        timer->SetMode(platform::Timer::ModeOff);
}

void frmProgress::Timer1_Action()
{
    class Window1* main = Window1();
    main->GameView()->setVisible(false);
    LoadObjects();
    if (forcequit) {
        platform::MsgBox(kUnableToLoadResources);
        main->Close();
        if (auto* app = platform::Application::Current())
            app->Quit();
        return;
    }
    main->Show();
    main->startzoom();
}

void frmProgress::SetProgress(int value)
{
    if (auto* bar = Control<QProgressBar>("ProgressBar1")) {
        bar->setValue(value);
        bar->repaint();
    }
}

int frmProgress::Progress() const
{
    const auto* bar = Control<QProgressBar>("ProgressBar1");
    return bar ? bar->value() : 0;
}
