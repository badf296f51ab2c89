/*
 * Builds and runs the network configuration window: fixed-position controls, the host/join popup,
 * and the remembered choice, read at opening and written at closing. The constructor wires the
 * socket's three callbacks and three timers (receive poll, parse step, join retry) to this class's
 * handlers. The receiver is built on the game side and on a WaitWindowView, which answers its
 * questions through the wait window's free functions. Closing disconnects, stops the timers, saves
 * the choice and shows the main window. A window destroyed without closing still saves, but
 * reports any failure on stderr only.
 */
#include "net/socket_window.h"

#include "app/app.h"
#include "net/frm_wait.h"
#include "net/sockets_file.h"
#include "platform/files/folder_item.h"
#include "platform/gui/dialog_controls.h"
#include "platform/gui/message_box.h"
#include "platform/gui/timer.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <iostream>
#include <memory>

namespace {

constexpr int kWidth = 284;
constexpr int kHeight = 162;
constexpr const char* kSocketsFileName = "Sockets";

// A function-local static, so a port set through SetGamePort is shared by every SocketWindow; it
// starts at kGamePort.
std::uint16_t& gamePort()
{
    static std::uint16_t port = SocketWindow::kGamePort;
    return port;
}

// The designed place of a label, widened to the left and grown about its middle when this
// system's font needs more room than the design gave, so the label's right edge stays by its field.
QRect roomForWholeText(const QLabel& label, QRect designed)
{
    const QSize needed = label.sizeHint();
    const int width = std::max(designed.width(), needed.width());
    const int height = std::max(designed.height(), needed.height());
    // Keeps the right edge and the vertical centre. For example, designed (34,72,45,14) has right
    // edge 78; a size hint of 52x16 gives left 78+1-52 = 27 and top 78-8 = 70, so the result is
    // (27,70,52,16) with its right edge still at 78.
    return QRect(designed.right() + 1 - width, designed.center().y() - height / 2, width, height);
}

// The "?" label answers a press and shows the help on release.
class HelpLabel : public QLabel {
public:
    HelpLabel(QWidget* parent, std::function<void()> onRelease)
        : QLabel("?", parent), onRelease_(std::move(onRelease))
    {
    }

protected:
    // The press must be accepted: an ignored press goes to the parent, and the release would then
    // never reach this label.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        e->accept();
        onRelease_();
    }

private:
    std::function<void()> onRelease_;
};

// The wait window as the receive side sees it.
class WaitWindowView : public PeerWait {
public:
    // While the wait window is open, the receiver holds every line except the peer's click.
    bool WaitingForPeer() const override { return WaitWindowOpen(); }
    void EndWaitForPeer() override { CloseWaitWindow(); }
};

}  // namespace

void SocketWindow::SetGamePort(std::uint16_t port) { gamePort() = port; }
std::uint16_t SocketWindow::GamePort() { return gamePort(); }

std::filesystem::path SocketWindow::SocketsFilePath()
{
    return platform::ApplicationDataFolder() / kSettingsFolderName / kSocketsFileName;
}

std::filesystem::path SocketWindow::OldSocketsFilePath()
{
    return platform::ApplicationFolder() / kSocketsFileName;
}

// wait_ is declared before receiver_, so it is constructed first and the receiver's reference
// points to a live object.
SocketWindow::SocketWindow(NetGameSide& game)
    : game_(game), wait_(std::make_unique<WaitWindowView>()), receiver_(game, *wait_)
{
    SetTitle("Network Configuration");
    platform::SetFixedDialog(*this, platform::FrameKind::Document, kWidth, kHeight);
    createControls();
    socket_.Connected = [this] { TCPSocket1_Connected(); };
    socket_.Error = [this] { TCPSocket1_Error(); };
    socket_.DataAvailable = [this] { TCPSocket1_DataAvailable(); };
    // Timers 1 and 2 repeat from construction on. Timer3 starts off and is switched on only by a
    // join.
    AddTimer("Timer1", platform::Timer::ModeMultiple, 250, [this] { Timer1_Action(); });
    AddTimer("Timer2", platform::Timer::ModeMultiple, 250, [this] { Timer2_Action(); });
    AddTimer("Timer3", platform::Timer::ModeOff, 1000, [this] { Timer3_Action(); });
}

SocketWindow::~SocketWindow()
{
    // Dropped without closing: the program is ending. The choice is still saved, but no box
    // can be shown any more.
    if (!savedAtClose_) {
        const auto file = SocketsFilePath();
        // The folder is created first, so a missing settings folder does not make the write fail.
        if (!platform::CreateFolder(file.parent_path()) || !WriteSocketsFile(file, {socketIP, isHost}))
            std::cerr << "The network settings could not be saved to " << file << "\n";
    }
}

void SocketWindow::createControls()
{
    QWidget* content = Content();
    auto* group = new QGroupBox(content);
    group->setObjectName("GroupBox1");
    group->setGeometry(18, 14, 246, 132);

    auto* popup = new QComboBox(content);
    popup->setObjectName("PopupMenu1");
    popup->setGeometry(31, 37, 218, 20);
    popup->setFont(platform::SystemFont());

    auto* label = new QLabel("Host IP:", content);
    label->setObjectName("StaticText1");
    label->setFont(platform::SystemFont());
    // Geometry is computed after the font is set, because sizeHint measures the text in the
    // current font.
    label->setGeometry(roomForWholeText(*label, QRect(34, 72, 45, 14)));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Disabled while the Host row is chosen; PopupMenu1_Change keeps the label and the field in
    // step with the popup.
    label->setEnabled(false);

    auto* address = new QLineEdit(content);
    address->setObjectName("EditField1");
    address->setGeometry(82, 66, 152, 22);
    address->setFont(platform::SystemFont());
    address->setEnabled(false);

    auto* help = new HelpLabel(content, [this] { StaticText3_MouseUp(); });
    help->setObjectName("StaticText3");
    help->setGeometry(240, 66, 9, 22);
    help->setFont(platform::SystemFont(0, true));  // the system's default size
    help->setStyleSheet("color: rgb(0, 0, 255);");

    auto* status = new QLabel("Connecting...", content);
    status->setObjectName("StaticText2");
    // The whole width between the window's edges: the longest status, "Unable to find host.
    // Connecting...", does not fit the designed 221 pixels in this system's font.
    status->setGeometry(0, 89, kWidth, 20);
    status->setFont(platform::SystemFont());
    status->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    status->hide();

    auto* cancel = platform::AddPushButton(content, "PushButton2", "Cancel", QRect(31, 113, 60, 22));
    SetCancelButton(cancel);
    QObject::connect(cancel, &QPushButton::clicked, [this] { PushButton2_Action(); });

    auto* connect = platform::AddPushButton(content, "PushButton1", "Connect", QRect(166, 113, 83, 22));
    SetDefaultButton(connect);
    QObject::connect(connect, &QPushButton::clicked, [this] { PushButton1_Action(); });

    // Connected only after the label and field exist: adding the first item in Event_Open already
    // fires this signal, and its handler reads both controls.
    QObject::connect(popup, &QComboBox::currentIndexChanged, [this] { PopupMenu1_Change(); });
}

// Row 0 is hosting. Any other value, including -1 for an empty popup, counts as joining in the
// callers.
int SocketWindow::popupRow() const { return Control<QComboBox>("PopupMenu1")->currentIndex(); }

void SocketWindow::Event_Open()
{
    const ScreenRect place = CentredOver(game_.MainWindowRect(), kWidth, kHeight);
    SetTop(place.top);
    SetLeft(place.left);
    auto* popup = Control<QComboBox>("PopupMenu1");
    popup->addItem("Host Game: Player 1");
    popup->addItem("Join Game: Player 2");
    readSocketsFile();
}

void SocketWindow::readSocketsFile()
{
    // The current location is tried first, then the older one. When neither yields a choice, the
    // default SocketsChoice is used.
    auto choice = ReadSocketsFile(SocketsFilePath());
    if (!choice)
        choice = ReadSocketsFile(OldSocketsFilePath());
    if (!choice)
        choice = SocketsChoice{};  // host, no address
    socketIP = choice->address;
    isHost = choice->isHost;
    Control<QLineEdit>("EditField1")->setText(QString::fromStdString(socketIP));
    auto* popup = Control<QComboBox>("PopupMenu1");
    popup->setCurrentIndex(isHost ? 0 : 1);
    // setCurrentIndex emits no change signal when the row is already current, so the enabled state
    // is set directly.
    PopupMenu1_Change();  // also when the row did not change
}

void SocketWindow::writeSocketsFile() const
{
    const auto file = SocketsFilePath();
    if (platform::CreateFolder(file.parent_path()) && WriteSocketsFile(file, {socketIP, isHost}))
        return;
    // Reached when either the folder or the file write fails; one box covers both.
    platform::MsgBox("The network settings could not be saved.");
}

void SocketWindow::PopupMenu1_Change()
{
    const bool join = popupRow() != 0;
    Control<QLabel>("StaticText1")->setEnabled(join);
    Control<QLineEdit>("EditField1")->setEnabled(join);
}

void SocketWindow::PushButton1_Action()
{
    auto* status = Control<QLabel>("StaticText2");
    status->show();
    // The port is set before Listen or Connect, so a port chosen by a test is the one used.
    socket_.Port = GamePort();
    auto* address = Control<QLineEdit>("EditField1");
    if (popupRow() == 0) {
        socket_.Listen();
        isHost = true;
        status->setText("Waiting for connection...");
        // The address field, disabled in the Host row, shows the local address the listening
        // socket reports.
        address->setText(QString::fromStdString(socket_.LocalAddress()));
    } else {
        // The address is trimmed for connecting, while socketIP keeps the text as typed.
        socket_.Address = address->text().trimmed().toStdString();
        socket_.Connect();
        Control<platform::Timer>("Timer3")->SetMode(platform::Timer::ModeMultiple);
        isHost = false;
        socketIP = address->text().toStdString();
    }
    // Disabling Connect stops a second press from starting another listen or connect on the same
    // socket.
    Control<QPushButton>("PushButton1")->setEnabled(false);
}

void SocketWindow::PushButton2_Action()
{
    game_.ShowMainWindow();
    Close();
}

std::string SocketWindow::HelpText() const
{
    // With the port at kGamePort, the text starts with the port sentence and a blank line. In the
    // Host row a heading and one line per interface address follow; in the Join row nothing
    // follows.
    std::string text = "Quorvel 3d uses port " + std::to_string(GamePort()) + ".\r\r";
    if (popupRow() == 0) {
        text += "Possible Host IPs are:\r";
        for (const std::string& address : platform::NetworkInterfaceAddresses())
            text += address + "\r";
    }
    return text;
}

void SocketWindow::StaticText3_MouseUp()
{
    // The text's line ends are carriage returns; the box breaks lines at line feeds.
    std::string text = HelpText();
    std::replace(text.begin(), text.end(), '\r', '\n');
    platform::MsgBox(text);
}

void SocketWindow::Event_Close()
{
    // The wait window closes before the socket, so no wait for the peer is left with no connection
    // behind it.
    CloseWaitWindow();
    socket_.Disconnect();
    // With SocketState at 0, GameOverHandshake skips the wait from now on.
    SocketState = 0;
    for (const char* timer : {"Timer1", "Timer2", "Timer3"})
        Control<platform::Timer>(timer)->SetMode(platform::Timer::ModeOff);
    writeSocketsFile();
    // Marks the choice as saved, so the destructor does not write it a second time.
    savedAtClose_ = true;
    game_.ShowMainWindow();
}
