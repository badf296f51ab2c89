/*
 * Builds the transparency dialog through the implicit instance and ties its slider to the ball
 * rebuild. Each slider change updates the label, stores the value in transamount and calls
 * ColorChange with the three game colours. A change that arrives while the program yields is
 * deferred, and at most one deferred call is pending at a time, until yielding ends.
 */
#include "appearance/transparency_window.h"

#include "app/pending_services.h"
#include "appearance/color_change.h"
#include "platform/gui/dialog_controls.h"
#include "platform/gui/implicit_window.h"
#include "platform/gui/nested_loops.h"
#include "platform/runtime.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

namespace {

constexpr int kMostTransparent = 25; // opacity in percent at the slider's left end
constexpr int kOpaque = 100;

// Example: opacity 40 shows "60%", opacity 100 shows "0%".
QString transparencyText(int opacity) { return QString::number(100 - opacity) + QLatin1Char('%'); }

platform::ImplicitWindow<TransparencyWindow>& instance()
{
    static platform::ImplicitWindow<TransparencyWindow> window;
    return window;
}

}  // namespace

TransparencyWindow::TransparencyWindow()
{
    SetTitle("Ball Transparency");
    platform::SetFixedDialog(*this, platform::FrameKind::MovableModal, 374, 113, true);
    ColorChange = Module1::DoColorChange;

    QWidget* content = Content();
    auto* group = new QGroupBox(QStringLiteral("Transparency"), content);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(20, 14, 334, 47);

    auto* slider = new QSlider(Qt::Horizontal, content);
    slider->setObjectName(QStringLiteral("Slider1"));
    slider->setGeometry(41, 38, 257, 16);
    slider->setRange(kMostTransparent, kOpaque);
    slider->setSingleStep(1);
    slider->setPageStep(20);
    slider->setTracking(true);
    slider->setValue(40);

    auto* label = new QLabel(QStringLiteral("40%"), content);
    label->setObjectName(QStringLiteral("StaticText1"));
    label->setGeometry(311, 33, 33, 17);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFont(platform::SystemFont(platform::kSystemFontSize, true));
    label->setStyleSheet(QStringLiteral("color: black"));

    auto* done = platform::AddPushButton(content, "PushButton1", "Done", QRect(153, 77, 69, 20));
    QObject::connect(done, &QPushButton::clicked, done, [this] { PushButton1_Action(); });
    SetDefaultButton(done);
    SetCancelButton(done);

    // Runs before valueChanged is connected, so setting the slider from transamount here starts no
    // rebuild.
    Slider1_Open();
    QObject::connect(slider, &QSlider::valueChanged, slider, [this] { Slider1_ValueChanged(); });
}

void TransparencyWindow::Slider1_Open()
{
    // Before the main window opens transamount is still 0; the slider shows its nearest end.
    const int opacity = std::clamp(static_cast<int>(Module1::transamount), kMostTransparent, kOpaque);
    // Example: transamount 0 puts the slider at 25 and the label at "75%".
    Control<QSlider>("Slider1")->setValue(opacity);
    Control<QLabel>("StaticText1")->setText(transparencyText(opacity));
}

void TransparencyWindow::Slider1_ValueChanged()
{
    auto* slider = Control<QSlider>("Slider1");
    Control<QLabel>("StaticText1")->setText(transparencyText(slider->value()));
    // Dragged on while a rebuild runs (its own, most often), the slider follows the pointer; the
    // balls take the value it stands at once that rebuild has ended, in one more rebuild.
    if (platform::Yielding()) {
        // Only the first deferred change schedules a call; later ones just keep the flag set, and
        // rebuildAtSlider reads the slider's value when it runs.
        if (!rebuildOwed_)
            platform::RunWhenNotYielding([this] { rebuildAtSlider(); }, slider);
        rebuildOwed_ = true;
        return;
    }
    rebuildAtSlider();
}

void TransparencyWindow::rebuildAtSlider()
{
    // Cleared first, so a slider move during this rebuild's own yields schedules one more.
    rebuildOwed_ = false;
    // SetBallsToColor reads transamount when it builds the ball text's transparency.
    Module1::transamount = Control<QSlider>("Slider1")->value();
    // The rebuild ends by rendering the 3D view.
    ColorChange(Module1::ccolor[1], Module1::ccolor[2], Module1::ccolor[3]);
    ReportColouringFault(toldColouringFault_);
}

// Done closes the window; the slider value stays in transamount.
void TransparencyWindow::PushButton1_Action() { Close(); }

TransparencyWindow* trans() { return instance().Get(); }

void ShowTransparencyWindow() { trans()->Show(); }
