// The network configuration window: its remembered choice, its help, hosting and joining.
#include "net_window_fixture.h"

#include <QFontMetrics>
#include <QLabel>
#include <QNetworkInterface>
#include <QTest>

namespace {

using SocketWindowTest = NetWindowTest;

// With no sockets file the window starts on host: selector index 0, the address field disabled and
// socketIP empty.
TEST_F(SocketWindowTest, OpensOnHostWithoutASocketsFile)
{
    class SocketWindow* w = SocketWindow();
    EXPECT_EQ(w->Title(), "Network Configuration");
    EXPECT_EQ(w->Control<QComboBox>("PopupMenu1")->currentIndex(), 0);
    EXPECT_FALSE(w->Control<QLineEdit>("EditField1")->isEnabled());
    EXPECT_TRUE(w->isHost);
    EXPECT_EQ(w->socketIP, "");
}

TEST_F(SocketWindowTest, AddressLabelShowsItsWholeTextBesideTheField)
{
    class SocketWindow* w = SocketWindow();
    const auto* label = w->Control<QLabel>("StaticText1");
    const QFontMetrics metrics(label->font());
    // The label must be wide enough for its whole text and must end at or before the address
    // field's left edge.
    EXPECT_GE(label->width(), metrics.horizontalAdvance(label->text()));
    EXPECT_GE(label->height(), metrics.height());
    EXPECT_LE(label->geometry().right(), w->Control<QLineEdit>("EditField1")->geometry().left());
}

TEST_F(SocketWindowTest, StatusLineShowsTheLongestStatusWhole)
{
    class SocketWindow* w = SocketWindow();
    const auto* status = w->Control<QLabel>("StaticText2");
    const QFontMetrics metrics(status->font());
    // The status line is sized against the longest status text the test knows of.
    EXPECT_GE(status->width(), metrics.horizontalAdvance("Unable to find host. Connecting..."));
    EXPECT_GE(status->height(), metrics.height());
}

TEST_F(SocketWindowTest, OpensOnJoinWithTheRememberedAddress)
{
    // The file holds the address line, then the role line, where 0 means join. Join is selector
    // index 1, which enables the field.
    PlaceSocketsFile("10.1.2.3\n0\n");
    class SocketWindow* w = SocketWindow();
    EXPECT_EQ(w->Control<QComboBox>("PopupMenu1")->currentIndex(), 1);
    EXPECT_EQ(w->Control<QLineEdit>("EditField1")->text().toStdString(), "10.1.2.3");
    EXPECT_TRUE(w->Control<QLineEdit>("EditField1")->isEnabled());
}

TEST_F(SocketWindowTest, ReadsAnOldFileBesideTheProgramAndSavesInTheSettingsFolder)
{
    const auto old = SocketWindow::OldSocketsFilePath();
    // The old location beside the program is read when it holds a file. This assertion stops a
    // real file there from being overwritten and deleted.
    ASSERT_FALSE(std::filesystem::exists(old)) << "a Sockets file lies beside the test program";
    std::ofstream(old, std::ios::binary) << "192.0.2.5\n0\n";
    class SocketWindow* w = SocketWindow();
    // The test removes the old file itself right after opening, so the final check shows that
    // saving did not recreate it there.
    std::filesystem::remove(old);
    EXPECT_EQ(w->socketIP, "192.0.2.5");
    EXPECT_FALSE(w->isHost);
    w->PushButton2_Action();
    const auto saved = ReadSocketsFile(SocketWindow::SocketsFilePath());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->address, "192.0.2.5");
    EXPECT_FALSE(std::filesystem::exists(old));
}

TEST_F(SocketWindowTest, CancelWritesBackTheChoiceReadAtOpen)
{
    PlaceSocketsFile("10.1.2.3\n0\n");
    class SocketWindow* w = SocketWindow();
    // Edits made after opening are discarded, and Cancel saves the join choice and address read at
    // open.
    w->Control<QComboBox>("PopupMenu1")->setCurrentIndex(0);
    w->Control<QLineEdit>("EditField1")->setText("changed");
    w->PushButton2_Action();
    EXPECT_EQ(Side().mainWindowShown, 2);  // Cancel, then the close
    const auto saved = ReadSocketsFile(SocketWindow::SocketsFilePath());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->address, "10.1.2.3");
    EXPECT_FALSE(saved->isHost);
}

TEST_F(SocketWindowTest, HelpNamesThePortAndListsAddressesOnlyWhenHosting)
{
    SocketWindow::SetGamePort(SocketWindow::kGamePort);
    class SocketWindow* w = SocketWindow();
    // rfind with position 0 checks that the text starts with this. When hosting, the addresses
    // follow the port line. When joining, the help ends after that line.
    EXPECT_EQ(w->HelpText().rfind("Quorvel 3d uses port 2300.\r\rPossible Host IPs are:\r", 0), 0u);
    EXPECT_NE(w->HelpText().find("127.0.0.1\r"), std::string::npos);
    w->Control<QComboBox>("PopupMenu1")->setCurrentIndex(1);
    EXPECT_EQ(w->HelpText(), "Quorvel 3d uses port 2300.\r\r");
}

// Returns the entries after the heading, each ended by a carriage return, or an empty list when
// the heading is absent, as in the join help.
std::vector<std::string> addressLines(const std::string& help)
{
    const std::string head = "Possible Host IPs are:\r";
    std::vector<std::string> lines;
    std::size_t at = help.find(head);
    if (at == std::string::npos)
        return lines;
    for (at += head.size(); at < help.size();) {
        const std::size_t end = help.find('\r', at);
        lines.push_back(help.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// One line per interface of this machine that has an address: its IPv4 address when it has one.
TEST_F(SocketWindowTest, HelpListsOneAddressPerInterfaceIPv4First)
{
    const auto listed = addressLines(SocketWindow()->HelpText());
    std::size_t withAddress = 0;
    // Interfaces with no address entries are skipped and not counted. Each counted interface must
    // show exactly one of its addresses, and none of its non-IPv4 ones if it has an IPv4 address.
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto entries = i.addressEntries();
        if (entries.isEmpty())
            continue;
        ++withAddress;
        bool hasIPv4 = false;
        int shown = 0;
        for (const QNetworkAddressEntry& e : entries) {
            hasIPv4 = hasIPv4 || e.ip().protocol() == QAbstractSocket::IPv4Protocol;
            shown += static_cast<int>(std::count(listed.begin(), listed.end(), e.ip().toString().toStdString()));
        }
        EXPECT_EQ(shown, 1) << i.name().toStdString();
        for (const QNetworkAddressEntry& e : entries) {
            if (hasIPv4 && e.ip().protocol() != QAbstractSocket::IPv4Protocol) {
                EXPECT_EQ(std::count(listed.begin(), listed.end(), e.ip().toString().toStdString()), 0)
                    << i.name().toStdString() << " has an IPv4 address to show instead";
            }
        }
    }
    // Equal counts mean nothing beyond one address per counted interface is listed.
    EXPECT_EQ(listed.size(), withAddress);
}

TEST_F(SocketWindowTest, HostStartsTheGameSendsItsRowsAndTakesNoSecondPeer)
{
    // The host sends its rows on start, so 2 here shows up in the SetWinRows line, which is 16
    // bytes long.
    Side().rowsToWin = 2;
    QTcpSocket peer;
    class SocketWindow* w = HostWithPeer(peer);
    const std::uint16_t port = static_cast<std::uint16_t>(peer.peerPort());
    EXPECT_EQ(Side().networkGamesStarted, 1);
    EXPECT_FALSE(w->Visible());
    EXPECT_FALSE(w->Control<QPushButton>("PushButton1")->isEnabled());
    EXPECT_EQ(ReadFromHost(peer, 16), Line(PeerMessage::SetWinRows, 2));

    QTcpSocket second;
    // A second connection to the host's port is closed and does not start a second game.
    second.connectToHost("127.0.0.1", port);
    EXPECT_TRUE(PumpUntil([&] { return second.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(Side().networkGamesStarted, 1);
}

TEST_F(SocketWindowTest, HostingShowsThisMachinesAddressButKeepsTheJoinAddress)
{
    // Hosting shows this machine's address in the disabled field. The save still keeps the join
    // address read from the file, paired with the host role.
    PlaceSocketsFile("10.9.8.7\n0\n");
    class SocketWindow* w = SocketWindow();
    w->Control<QComboBox>("PopupMenu1")->setCurrentIndex(0);
    w->PushButton1_Action();
    const auto* address = w->Control<QLineEdit>("EditField1");
    EXPECT_EQ(address->text().toStdString(), w->TCPSocket1().LocalAddress());
    EXPECT_FALSE(address->isEnabled());
    EXPECT_TRUE(w->isHost);
    w->PushButton2_Action();
    const auto saved = ReadSocketsFile(SocketWindow::SocketsFilePath());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->address, "10.9.8.7");
    EXPECT_TRUE(saved->isHost);
}

// A player types the host's address and presses Return: that is the window's default button.
TEST_F(SocketWindowTest, ReturnInTheAddressFieldPressesConnectOnce)
{
    // An empty address with the join role. The test server's port becomes the game port, so
    // Connect reaches it.
    PlaceSocketsFile("\n0\n");
    QTcpServer host;
    ASSERT_TRUE(host.listen(QHostAddress::LocalHost, 0));
    SocketWindow::SetGamePort(host.serverPort());
    class SocketWindow* w = SocketWindow();
    w->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->Widget(), kPatienceMs));
    auto* address = w->Control<QLineEdit>("EditField1");
    address->setFocus();
    QTest::keyClicks(address, "127.0.0.1");
    QTest::keyClick(address, Qt::Key_Return);
    // Connect disables itself once pressed, which is how the test sees that Return pressed it.
    EXPECT_FALSE(w->Control<QPushButton>("PushButton1")->isEnabled()) << "Connect was pressed";
    EXPECT_FALSE(w->isHost);
    EXPECT_EQ(w->socketIP, "127.0.0.1");
    EXPECT_TRUE(PumpUntil([&] { return w->SocketState == 1; }));
    // After connecting, a keypad Enter on the field must not start a second game.
    QTest::keyClick(address, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Side().networkGamesStarted, 1) << "a disabled Connect is not pressed again";
}

TEST_F(SocketWindowTest, EscapePressesCancel)
{
    PlaceSocketsFile("10.1.2.3\n0\n");
    class SocketWindow* w = SocketWindow();
    w->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->Widget(), kPatienceMs));
    w->Control<QLineEdit>("EditField1")->setFocus();
    QTest::keyClick(w->Control<QLineEdit>("EditField1"), Qt::Key_Escape);
    EXPECT_TRUE(w->IsClosed());
    EXPECT_EQ(Side().mainWindowShown, 2);  // Cancel, then the close
}

TEST_F(SocketWindowTest, JoinerRetriesUntilTheHostIsUp)
{
    PlaceSocketsFile("127.0.0.1\n0\n");
    QTcpServer host;
    ASSERT_TRUE(host.listen(QHostAddress::LocalHost, 0));
    const std::uint16_t port = host.serverPort();
    host.close();  // nobody listens yet: the first attempt is refused
    SocketWindow::SetGamePort(port);
    class SocketWindow* w = SocketWindow();
    w->PushButton1_Action();
    // Once the refused attempt's error code is reported with no message box shown, listening again
    // on the same port lets the joiner connect without another press.
    EXPECT_TRUE(PumpUntil([&] { return w->TCPSocket1().LastErrorCode() == 103; }));
    EXPECT_TRUE(messages_.empty());
    ASSERT_TRUE(host.listen(QHostAddress::LocalHost, port));
    EXPECT_TRUE(PumpUntil([&] { return w->SocketState == 1; }));
    EXPECT_EQ(Side().networkGamesStarted, 1);
    EXPECT_FALSE(w->isHost);
}

TEST_F(SocketWindowTest, HostingOnABusyPortReportsTheNetworkCannotStartAndWaits)
{
    QTcpServer squatter;
    // Another server holds the port, so hosting cannot listen. The window reports this in one
    // message box, stays open with Connect disabled, and does not reset the game.
    ASSERT_TRUE(squatter.listen(QHostAddress::Any, 0));
    SocketWindow::SetGamePort(squatter.serverPort());
    class SocketWindow* w = SocketWindow();
    w->PushButton1_Action();
    EXPECT_TRUE(PumpUntil([&] { return !messages_.empty(); }));
    EXPECT_EQ(messages_, std::vector<std::string>{"There was an error initializing the network drivers."});
    EXPECT_EQ(ExistingSocketWindow(), w);
    EXPECT_FALSE(w->Control<QPushButton>("PushButton1")->isEnabled());
    EXPECT_EQ(Side().resets, 0);
}

}  // namespace
