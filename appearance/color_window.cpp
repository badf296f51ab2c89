/*
 * Builds a fixed 354 by 185 dialog whose children are a painted backdrop, a group box, three white
 * swatches each over a black shadow, three captions and three buttons. Swatch presses and buttons
 * write Module1::ccolor slots 1 to 3, refresh the swatches and call changeit, which rebuilds
 * through the ColorChange function and reports faults. The three std::function members are set in
 * the constructor to the Qt colour dialog, DoColorChange and the settings file. One instance is
 * held by a function-local static ImplicitWindow.
 */
#include "appearance/color_window.h"

#include "app/app.h"
#include "app/pending_services.h"
#include "appearance/color_change.h"
#include "appearance/swatch_oval.h"
#include "platform/gui/dialog_controls.h"
#include "platform/gui/implicit_window.h"
#include "platform/gui/message_box.h"
#include "platform/gui/nested_loops.h"
#include "platform/gui/system.h"
#include "platform/media/picture.h"
#include "platform/runtime.h"
#include "scene/asset_store.h"

#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <cstdio>

namespace {

constexpr Color kBackColor = RGB(31, 179, 165);

// The chooser's background picture, stretched over the whole window.
class Backdrop : public QWidget {
public:
    explicit Backdrop(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Backdrop")); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Nothing is drawn when the picture cannot be had.
        if (const auto picture = AssetStore::prainbow()) {
            QPainter painter(this);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(rect(), picture->image());
        }
    }
};

// Unpacks c by shifts: bits 16 to 23 give red, 8 to 15 green and 0 to 7 blue. The parent lets the
// dialog open over the chooser.
bool pickWithDialog(QWidget* parent, Color& c, const std::string& prompt)
{
    platform::ModalLoop modal;
    const QColor chosen = QColorDialog::getColor(QColor((c >> 16) & 255, (c >> 8) & 255, c & 255), parent,
                                                 QString::fromStdString(prompt), QColorDialog::DontUseNativeDialog);
    // QColorDialog gives an invalid colour on cancel; c is then left as it was.
    if (!chosen.isValid())
        return false;
    c = RGB(chosen.red(), chosen.green(), chosen.blue());
    return true;
}

// False when there is no App or no settings file; otherwise the result of SetPreference.
bool storeInSettings(const std::string& section, const std::string& key, const std::string& value)
{
    const class App* app = App();
    return app && app->myINI && app->myINI->SetPreference(section, key, value);
}

// A channel drawn as the random source gives it: 0 to 254, never 255.
int randomChannel() { return static_cast<int>(platform::Rnd() * 255.0); }

// Centred bold text in black on a transparent background, so the backdrop shows around the words.
QLabel* makeCaption(QWidget* parent, const char* name, const char* text, QRect where)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(where);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(platform::SystemFont(platform::kSystemFontSize, true));
    label->setStyleSheet(QStringLiteral("color: black; background: transparent"));
    return label;
}

// Created on the first call and kept until the program ends.
platform::ImplicitWindow<ColorWindow>& instance()
{
    static platform::ImplicitWindow<ColorWindow> window;
    return window;
}

}  // namespace

ColorWindow::ColorWindow()
{
    SetTitle("Choose Colors...");
    platform::SetFixedDialog(*this, platform::FrameKind::MovableModal, 354, 185);
    SetBackColor(true, kBackColor);

    // The swatch handlers reach the picker only through this member, so a test can replace it.
    SelectColor = [this](Color& c, const std::string& prompt) { return pickWithDialog(Widget(), c, prompt); };
    ColorChange = Module1::DoColorChange;
    SetPreference = storeInSettings;

    // The backdrop is made first, so every later sibling is drawn above it.
    QWidget* content = Content();
    auto* backdrop = new Backdrop(content);
    backdrop->setGeometry(0, 0, 354, 185);
    auto* group = new QGroupBox(content);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(20, 14, 314, 151);

    // Each shadow lies 3 pixels right of and below its swatch and is made first, so it lies under it.
    new SwatchOval(content, "Oval4", QRect(234, 60, 50, 50), RGB(0, 0, 0));
    new SwatchOval(content, "Oval3", QRect(70, 60, 50, 50), RGB(0, 0, 0));
    // Oval1 at (67, 57) lies over its shadow Oval3 at (70, 60); Oval2 at (231, 57) lies over Oval4
    // at (234, 60).
    auto* oval1 = new SwatchOval(content, "Oval1", QRect(67, 57, 50, 50), RGB(255, 255, 255));
    auto* oval2 = new SwatchOval(content, "Oval2", QRect(231, 57, 50, 50), RGB(255, 255, 255));
    auto* randomize = platform::AddPushButton(content, "PushButton3", "Randomize", QRect(33, 127, 104, 20));
    auto* close = platform::AddPushButton(content, "PushButton4", "Close", QRect(241, 127, 80, 20));
    auto* reset = platform::AddPushButton(content, "PushButton1", "Reset", QRect(149, 127, 80, 20));
    makeCaption(content, "StaticText1", "Player #1", QRect(42, 31, 100, 20));
    makeCaption(content, "StaticText2", "Player #2", QRect(206, 31, 100, 20));
    new SwatchOval(content, "Oval5", QRect(152, 60, 50, 50), RGB(0, 0, 0));
    auto* oval6 = new SwatchOval(content, "Oval6", QRect(149, 57, 50, 50), RGB(255, 255, 255));
    makeCaption(content, "StaticText3", "Winner", QRect(126, 31, 100, 20));

    // Only the three white swatches respond to presses; the shadows have no handler.
    oval1->pressed = [this] { Oval1_MouseDown(); };
    oval2->pressed = [this] { Oval2_MouseDown(); };
    oval6->pressed = [this] { Oval6_MouseDown(); };
    QObject::connect(randomize, &QPushButton::clicked, randomize, [this] { PushButton3_Action(); });
    QObject::connect(reset, &QPushButton::clicked, reset, [this] { PushButton1_Action(); });
    QObject::connect(close, &QPushButton::clicked, close, [this] { PushButton4_Action(); });
    // Return and Escape both act as Close, so they also reach Event_Close and save.
    SetDefaultButton(close);
    SetCancelButton(close);
}

void ColorWindow::Event_Open()
{
    // Centres the dialog; on a screen 768 pixels high, top becomes (768 − 185) / 2 = 291.
    SetTop((platform::System::ScreenHeight() - Height()) / 2);
    SetLeft((platform::System::ScreenWidth() - Width()) / 2);
    fillSwatches();
}

void ColorWindow::Event_Close()
{
    // SetPreference is called before && saved, so every key is still tried after a failure; the
    // reverse order would skip the later keys.
    bool saved = true;
    // Entry 0 is unused, so k matches the ccolor slots, which count from 1.
    const char* keys[] = {"", "Color1", "Color2", "Color3"};
    for (int k = 1; k <= 3; ++k)
        saved = SetPreference("Color", keys[k], Hex(Module1::ccolor[k])) && saved;
    if (!saved)
        platform::MsgBox("The colors could not be saved; they will be used until the program ends.");
}

void ColorWindow::Oval1_MouseDown() { pickColour(1, "Oval1", "Choose Player One's Color"); }

void ColorWindow::Oval2_MouseDown() { pickColour(2, "Oval2", "Choose Player Two's Color"); }

void ColorWindow::Oval6_MouseDown() { pickColour(3, "Oval6", "Choose the Winner's Color"); }

void ColorWindow::pickColour(int slot, const char* swatch, const char* prompt)
{
    // The picker opens on black, not on the current colour; a cancel leaves the slot and the
    // swatch untouched.
    Color chosen = RGB(0, 0, 0); // the picker always opens on black
    if (!SelectColor(chosen, prompt))
        return;
    // ccolor is set before changeit, which reads all three slots.
    Module1::ccolor[slot] = chosen;
    Control<SwatchOval>(swatch)->SetFill(chosen);
    changeit();
}

void ColorWindow::PushButton3_Action()
{
    for (int k = 1; k <= 3; ++k) {
        // Each slot gets three separate draws, in the order red, green, blue.
        const int red = randomChannel();
        const int green = randomChannel();
        const int blue = randomChannel();
        Module1::ccolor[k] = RGB(red, green, blue);
    }
    fillSwatches();
    // One rebuild after all three colours change, not one for each slot.
    changeit();
}

void ColorWindow::PushButton1_Action()
{
    Module1::ccolor[1] = RGB(255, 0, 0);
    Module1::ccolor[2] = RGB(0, 0, 255);
    Module1::ccolor[3] = RGB(255, 255, 0);
    fillSwatches();
    changeit();
}

// Close runs Event_Close, which writes the colours.
void ColorWindow::PushButton4_Action() { Close(); }

void ColorWindow::changeit()
{
    // The flag belongs to this window, so the warning appears at most once while the window
    // exists.
    ColorChange(Module1::ccolor[1], Module1::ccolor[2], Module1::ccolor[3]);
    ReportColouringFault(toldColouringFault_);
}

void ColorWindow::fillSwatches()
{
    Control<SwatchOval>("Oval1")->SetFill(Module1::ccolor[1]);
    Control<SwatchOval>("Oval2")->SetFill(Module1::ccolor[2]);
    Control<SwatchOval>("Oval6")->SetFill(Module1::ccolor[3]);
}

class ColorWindow* colorwindow() { return instance().Get(); }

void ShowColorWindow() { colorwindow()->Show(); }

// For 255 this gives "FF" and for 0 it gives "0".
std::string Hex(std::uint32_t n)
{
    // 16 characters is more than enough: a 32-bit value needs at most 8 hex digits plus the
    // terminator.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%X", n);
    return digits;
}
