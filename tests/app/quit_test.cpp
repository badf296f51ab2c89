// Quitting while a window waits for the player: "New Game Options", the network window, the wait
// window, the colour chooser and its colour picker, a message box. Ctrl+Q, or the window manager's
// close request to the main window, ends the program from each: every wait returns, the windows
// close, and the settings are stored as on every quit.
#include "window_manager.h"

#include "app/app.h"
#include "app/menu_bar1.h"
#include "app/pending_services.h"
#include "app/window1.h"
#include "appearance/color_window.h"
#include "appearance/module1.h"
#include "net/frm_wait.h"
#include "net/socket_window.h"
#include "platform/gui/implicit_window.h"
#include "platform/gui/message_box.h"
#include "platform/gui/timer.h"
#include "view/new_game_options.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

// The two ways the player can ask to quit: the key combination, or closing the main window from
// the window manager.
enum class Way { CtrlQ, CloseBox };

struct QuitCase {
    const char* name;
    std::function<void()> openWait;                   // returns when the wait is over
    std::function<bool(const QWidget* active)> isUp;  // the wait's window has the keyboard
    Way way;
};

bool titled(const QWidget* active, const char* title) { return active && active->windowTitle() == title; }

// The way written here is replaced by cases(). Each isUp checks that the wait's own window has the
// keyboard before the quit request is sent, so the request reaches that window and not the main
// one.
const QuitCase kWaits[] = {
    {"NewGameOptions", [] { ngo()->ShowModal(); },
     [](const QWidget* active) { return Module1::NGOUp && titled(active, "New Game Options"); }, Way::CtrlQ},
    {"NetworkWindow", [] { SocketWindow()->Show(); },
     [](const QWidget* active) { return titled(active, "Network Configuration"); }, Way::CtrlQ},
    {"WaitWindow", [] { frmWait()->ShowModal(); },
     [](const QWidget* active) { return WaitWindowOpen() && active == frmWait()->Widget(); }, Way::CtrlQ},
    {"ColourChooser", [] { ShowColorWindow(); },
     [](const QWidget* active) { return titled(active, "Choose Colors..."); }, Way::CtrlQ},
    {"ColourPicker", [] { ShowColorWindow(); colorwindow()->Oval1_MouseDown(); },
     [](const QWidget* active) { return qobject_cast<const QColorDialog*>(active) != nullptr; }, Way::CtrlQ},
    {"MessageBox", [] { platform::MsgBox("Network Connection Closed"); },
     [](const QWidget* active) { return qobject_cast<const QMessageBox*>(active) != nullptr; }, Way::CtrlQ},
};

// Lets gtest print a case by its name and way in failure messages instead of as raw bytes.
void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name << (c.way == Way::CtrlQ ? " by Ctrl+Q" : " by the close box"); }

// Crosses the six waits with both ways, giving twelve cases. The copy of each kWaits row gets the
// way overwritten, and the table stays untouched.
std::vector<QuitCase> cases()
{
    std::vector<QuitCase> all;
    for (const Way way : {Way::CtrlQ, Way::CloseBox}) {
        for (QuitCase c : kWaits) {
            c.way = way;
            all.push_back(c);
        }
    }
    return all;
}

class QuitTest : public ::testing::TestWithParam<QuitCase> {
protected:
    void SetUp() override
    {
        // One folder per process. It is removed first so leftovers from an earlier run cannot
        // supply settings.
        folder_ = fs::temp_directory_path() / ("quorvel-quit-" + std::to_string(QCoreApplication::applicationPid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // Lines end in '\r' as the reader in storedSetting expects. FullScreen=0 must still read 0
        // after the quit.
        std::ofstream(settingsFile(), std::ios::binary) << "[Options]\rFullScreen=0\r";
        // The network window keeps its choice in the data folder when it closes.
        savedData_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((folder_ / "data").string()));
        app_ = std::make_unique<class App>(argc_, argv_);
        // The settings object is replaced so that the quit writes into the temporary file instead
        // of the player's own.
        app_->myINI = std::make_unique<iniClass>(settingsFile());
    }

    void TearDown() override
    {
        // Windows go first, then the menu bar, then the application. The environment is restored
        // only after the application is gone.
        platform::ReleaseAllWindows();
        ReleaseMenuBar1();
        app_.reset();
        qputenv("XDG_DATA_HOME", savedData_);
        fs::remove_all(folder_);
    }

    fs::path settingsFile() const { return folder_ / "quorvel3d.ini"; }
    // Looks for "\rKey=", so only keys after a line break match, and returns the text up to the
    // next '\r'. Example: in "[Options]\rLeft=90\r" the entry is found at 9, the value starts at
    // 15, the next '\r' is at 17, and 17 - 9 - 6 = 2 characters give "90". A key not found gives
    // "".
    std::string storedSetting(const std::string& key) const
    {
        std::ifstream in(settingsFile(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        const std::string entry = "\r" + key + "=";
        const auto at = text.find(entry);
        return at == std::string::npos ? "" : text.substr(at + entry.size(), text.find('\r', at + 1) - at - entry.size());
    }

    std::unique_ptr<class App> app_;
    fs::path folder_;
    QByteArray savedData_;
    // argc and argv live as members because the application object keeps referring to them for its
    // whole life.
    int argc_ = 1;
    char arg0_[8] = "test";
    char* argv_[2] = {arg0_, nullptr};
};

// The events are queued, so they are handled by the event loop after the polling callback has
// returned, with the window that holds the keyboard as the target.
void queueCtrlQ()
{
    using Async = QWindowSystemInterface::AsynchronousDelivery;
    // To the window that has the keyboard, as the player's keys go.
    QWindowSystemInterface::handleKeyEvent<Async>(nullptr, QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier);
    QWindowSystemInterface::handleKeyEvent<Async>(nullptr, QEvent::KeyRelease, Qt::Key_Q, Qt::ControlModifier);
}

TEST_P(QuitTest, EndsTheProgramWithTheSettingsStored)
{
    const QuitCase& c = GetParam();
    class Window1* main = Window1();
    main->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main->Widget(), 2000));
    // Values unlike the defaults, so that stored 90 and 70 prove the quit wrote the window's
    // current place.
    main->SetLeft(90);  // as the player put it
    main->SetTop(70);

    bool waitReturned = false;
    // A zero timer runs the wait inside exec(). Since the wait blocks until it is over,
    // waitReturned becomes true only when the wait has ended.
    QTimer::singleShot(0, [&] {
        c.openWait();
        waitReturned = true;
    });
    bool asked = false;
    QTimer asker;
    // Polls every 20 ms until the wait's window has the keyboard, then sends the quit request
    // once. The asked flag stops a second request.
    QObject::connect(&asker, &QTimer::timeout, [&] {
        if (asked || !c.isUp(QApplication::activeWindow()))
            return;
        asked = true;
        if (c.way == Way::CtrlQ)
            queueCtrlQ();
        else
            ASSERT_TRUE(test_support::SendWindowManagerClose(*main->Widget()));
    });
    asker.start(20);
    bool timedOut = false;
    QTimer bound;
    bound.setSingleShot(true);
    // A five-second bound. exit(1) ends exec() with status 1, which, with timedOut, turns a hang
    // into a failure.
    QObject::connect(&bound, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(1);  // every loop, modal ones too
    });
    bound.start(5000);

    const int status = QCoreApplication::exec();  // the program's own event loop
    EXPECT_TRUE(asked) << "the wait's window never had the keyboard";
    EXPECT_FALSE(timedOut) << "the program did not end";
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(waitReturned) << "the wait did not end with the program";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a modal window stays open";
    EXPECT_FALSE(main->Visible());
    // Both checks show that ending the wait did not carry on into the game, such as the options
    // window starting play after it returned.
    EXPECT_EQ(main->players, -1) << "a game started on the way out";
    EXPECT_EQ(main->Timer("Timer1")->Mode(), platform::Timer::ModeOff) << "the main tick started on the way out";
    EXPECT_EQ(storedSetting("Left"), "90");
    EXPECT_EQ(storedSetting("Top"), "70");
    EXPECT_EQ(storedSetting("FullScreen"), "0");
}

INSTANTIATE_TEST_SUITE_P(Waits, QuitTest, ::testing::ValuesIn(cases()), [](const auto& info) {
    return std::string(info.param.name) + (info.param.way == Way::CtrlQ ? "_CtrlQ" : "_CloseBox");
});

}  // namespace
