/*
 * Builds the About window: a fixed-size dialog whose tab panel has empty pages, with the labels,
 * the link, the text field and the Close button laid over it as siblings and shown or hidden as
 * the current tab changes. The constructor sets up everything that needs no outside state and
 * loads the about picture. Event_Open then makes the logo transparent, centres the window, and
 * writes the version and the How to Play text. The web-address label forwards enter, press and
 * release to the StaticText10 handlers, which set the finger cursor and open the label's text as a
 * URL.
 */
#include "app/about_box.h"

#include "platform/gui/application.h"
#include "platform/gui/dialog_controls.h"
#include "platform/gui/implicit_window.h"
#include "platform/gui/message_box.h"
#include "platform/gui/system.h"
#include "platform/media/picture.h"
#include "scene/asset_store.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <map>
#include <vector>

namespace {

constexpr const char* kSupportAddress = "support@quorvel.example";
constexpr const char* kWebAddress = "https://www.quorvel.example/";

const char* const kHowToPlay[] = {
    "Objective:",
    "Get 4 spheres in a row - vertically, horizontally or diagonally in three dimensions!",
    "",
    "General Instructions:",
    "Use the arrow keys to rotate just the board ",
    "< and > rotate the entire scene",
    "",
    "Use I,J,K,L to select your peg.",
    "Press the spacebar to drop your ball.",
    "",
    "Or",
    "",
    "Move the mouse cursor to select your peg and press the mouse button to drop your ball.",
};

// Page indices in the order the constructor adds the tabs; showTab compares them with QTabWidget's
// current index, so the two orders must match.
enum Tab { AboutTab = 0, ContactTab = 1, HowToPlayTab = 2 };

// A label that reports the pointer entering it and the button going down and up on it.
class LinkLabel : public QLabel {
public:
    using QLabel::QLabel;
    // Called after the base handling each time the pointer enters; may be left empty.
    std::function<void()> enter;
    // Asked on each press; only a true answer lets the following release reach up.
    std::function<bool()> down;
    std::function<void()> up;

protected:
    void enterEvent(QEnterEvent* event) override
    {
        QLabel::enterEvent(event);
        if (enter)
            enter();
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // An empty down counts as a refusal, so a press with no handler never leads to up.
        tracking_ = down && down();
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        if (tracking_ && up)
            up();
        // Cleared on every release, so one press yields at most one call of up.
        tracking_ = false;
    }

private:
    bool tracking_ = false;
};

// A label at a fixed window position in the system font. The parent owns it through Qt's object
// tree, and name becomes the object name, which is the same string the handlers pass to Control.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect where)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(where);
    label->setFont(platform::SystemFont());
    return label;
}

void makeBold(QLabel* label)
{
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

// The picture as a pixmap; a transparent picture leaves out its white.
QPixmap pixmapOf(const platform::Picture& picture)
{
    // Converted to 32-bit ARGB so that each scan line can be walked as QRgb values, whatever the
    // source format.
    QImage image = picture.image().convertToFormat(QImage::Format_ARGB32);
    if (picture.Transparent) {
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Only pure white counts, and the mask ignores alpha: 0xFFFFFFFF and 0x80FFFFFF
                // both become a fully transparent 0, while 0xFFFEFFFF stays.
                if ((row[x] & 0xFFFFFF) == 0xFFFFFF)
                    row[x] = 0;
            }
        }
    }
    return QPixmap::fromImage(image);
}

platform::ImplicitWindow<class AboutBox>& instance()
{
    // A function-local static: made on the first call and kept for the rest of the program.
    static platform::ImplicitWindow<class AboutBox> window;
    return window;
}

}  // namespace

AboutBox::AboutBox()
{
    SetTitle("About This Game");
    SetFrame(platform::FrameKind::Document);
    SetMinimumSize(64, 64);
    SetMaximumSize(32000, 32000);
    SetWidth(443);
    SetHeight(284);
    SetResizeable(false);
    SetCloseButton(true);
    SetMinimizeButton(false);
    SetMaximizeButton(false);

    QWidget* content = Content();
    auto* tabs = new QTabWidget(content);
    tabs->setObjectName(QStringLiteral("TabPanel1"));
    tabs->setGeometry(20, 14, 403, 221);
    // The pages stay empty, and their order must follow the Tab enum.
    for (const char* caption : {"About", "Contact Information", "How to Play"})
        tabs->addTab(new QWidget(), QString::fromUtf8(caption));

    // The controls stand at window positions over the tab panel and show with their tab.
    std::map<QWidget*, int> tabOf;
    auto* canvas1 = makeLabel(content, "Canvas1", QString(), QRect(71, 53, 300, 80));
    canvas1->setFocusPolicy(Qt::NoFocus);
    tabOf[canvas1] = AboutTab;
    auto* version = makeLabel(content, "StaticText1", QStringLiteral("version"), QRect(171, 130, 100, 20));
    version->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    version->setStyleSheet(QStringLiteral("color: black"));
    tabOf[version] = AboutTab;
    auto* email = makeLabel(content, "StaticText4", QStringLiteral("Email:"), QRect(29, 53, 100, 20));
    makeBold(email);
    tabOf[email] = ContactTab;
    tabOf[makeLabel(content, "StaticText8", QString::fromUtf8(kSupportAddress), QRect(29, 69, 227, 20))] = ContactTab;
    auto* website = makeLabel(content, "StaticText9", QStringLiteral("Website:"), QRect(29, 101, 100, 20));
    makeBold(website);
    tabOf[website] = ContactTab;

    auto* link = new LinkLabel(QString::fromUtf8(kWebAddress), content);
    link->setObjectName(QStringLiteral("StaticText10"));
    link->setGeometry(29, 117, 271, 20);
    QFont linkFont = platform::SystemFont();
    linkFont.setUnderline(true);
    link->setFont(linkFont);
    link->setStyleSheet(QStringLiteral("color: #0000FF"));
    // Each callback forwards to the window's handler named after the label.
    link->enter = [this] { StaticText10_MouseEnter(); };
    link->down = [this] { return StaticText10_MouseDown(); };
    link->up = [this] { StaticText10_MouseUp(); };
    tabOf[link] = ContactTab;

    auto* howTo = new QPlainTextEdit(content);
    howTo->setObjectName(QStringLiteral("EditField1"));
    howTo->setGeometry(30, 51, 384, 174);
    howTo->setFont(platform::SystemFont());
    howTo->setReadOnly(true);
    howTo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    howTo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    howTo->setStyleSheet(QStringLiteral("color: black; background: white"));
    tabOf[howTo] = HowToPlayTab;

    auto* close = new QPushButton(QStringLiteral("Close"), content);
    close->setObjectName(QStringLiteral("PushButton3"));
    close->setGeometry(181, 249, 80, 20);
    // The button is the context object, so the connection ends when the button is destroyed.
    QObject::connect(close, &QPushButton::clicked, close, [this] { PushButton3_Action(); });
    // The same button takes both the default and the cancel role, so either one closes the window
    // through PushButton3_Action.
    SetDefaultButton(close);
    SetCancelButton(close);

    auto* canvas2 = makeLabel(content, "Canvas2", QString(), QRect(151, 160, 141, 42));
    canvas2->setFocusPolicy(Qt::NoFocus);
    // Without the logo asset Canvas2 stays empty. Here the picture keeps its own Transparent
    // setting; Event_Open draws it again as transparent.
    if (auto logo = AssetStore::MakerLogo2x1())
        canvas2->setPixmap(pixmapOf(*logo));
    tabOf[canvas2] = AboutTab;

    // tabOf is copied into the lambda, so the map lives on inside the connection after the
    // constructor returns.
    const auto showTab = [tabOf](int current) {
        for (const auto& [control, tab] : tabOf)
            control->setVisible(tab == current);
    };
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, showTab);
    // Raising puts each control above the tab panel in stacking order, so the panel never covers
    // them.
    for (const auto& entry : tabOf)
        entry.first->raise();
    // Called once by hand because the tabs were added, and the first current index set, before the
    // connection existed.
    showTab(AboutTab);
    Canvas1_Open();
}

std::string AboutBox::HowToPlayText()
{
    std::string text;
    // Separators go only between lines: 13 entries give 12 carriage returns and no trailing one,
    // and each empty entry yields a blank line.
    for (std::size_t i = 0; i < std::size(kHowToPlay); ++i) {
        if (i > 0)
            text += '\r';
        text += kHowToPlay[i];
    }
    return text;
}

void AboutBox::Canvas1_Open()
{
    // A missing asset leaves Canvas1 blank.
    if (auto picture = AssetStore::smallaboutpicture())
        Control<QLabel>("Canvas1")->setPixmap(pixmapOf(*picture));
}

void AboutBox::Event_Open()
{
    if (auto logo = AssetStore::MakerLogo2x1()) {
        // Marked transparent before the conversion so that pixmapOf clears its pure white.
        logo->Transparent = true;
        Control<QLabel>("Canvas2")->setPixmap(pixmapOf(*logo));
    }
    // Integer halving. A 768-high screen puts the 284-high window at (768 - 284) / 2 = 242, and a
    // 1024-wide screen puts the 443-wide window at (1024 - 443) / 2 = 290.
    SetTop((platform::System::ScreenHeight() - Height()) / 2);
    SetLeft((platform::System::ScreenWidth() - Width()) / 2);
    // With no current application the label keeps its placeholder text.
    if (const platform::Application* app = platform::Application::Current())
        Control<QLabel>("StaticText1")->setText(QString::fromStdString(app->ShortVersion()));
    // The text field shows the carriage returns as line breaks.
    QString text = QString::fromStdString(HowToPlayText());
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Control<QPlainTextEdit>("EditField1")->setPlainText(text);
}

void AboutBox::StaticText10_MouseEnter() { platform::System::SetFingerCursor(Control<QLabel>("StaticText10")); }

// Always accepting the press is what lets LinkLabel call StaticText10_MouseUp on the release.
bool AboutBox::StaticText10_MouseDown() { return true; }

// Opens whatever text the label shows, so changing the label changes the page that opens.
void AboutBox::StaticText10_MouseUp() { platform::ShowURL(Control<QLabel>("StaticText10")->text().toStdString()); }

void AboutBox::PushButton3_Action() { Close(); }

class AboutBox* AboutBox() { return instance().Get(); }
