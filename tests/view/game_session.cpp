#include "game_session.h"

#include "app/app.h"
#include "app/ini_class.h"
#include "app/menu_bar1.h"
#include "app/window1.h"
#include "appearance/module1.h"
#include "platform/gui/implicit_window.h"
#include "platform/gui/timer.h"
#include "platform/runtime.h"
#include "platform/view3d/zeph3dspace.h"
#include "scene/asset_store.h"
#include "view/new_game_options.h"
#include "view/option_tile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <filesystem>
#include <random>

class TestRuntime : public platform::Runtime {
public:
    double Rnd() override { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }
    // Every reading moves the clock on, so waits on the 1/60 s clock (the row flash) end at once.
    std::int64_t Ticks() override { return ticks_ += 4; }
    double Microseconds() override
    {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return std::chrono::duration<double, std::micro>(now).count() + skippedUs_;
    }
    void DoEvents() override
    {
        if (onYield)
            onYield();
        platform::RunEventPump();
    }

    // Jumps the microsecond clock forward, past the keyboard's rate limit.
    void Skip(double us) { skippedUs_ += us; }

    std::function<void()> onYield;

private:
    std::mt19937 random_{20261217};
    std::int64_t ticks_ = 0;
    double skippedUs_ = 0.0;
};

namespace {

namespace fs = std::filesystem;

void writeSettings(const fs::path& dataHome, const GameSession::Settings& s)
{
    const fs::path folder = dataHome / "Quorvel";
    fs::create_directories(folder);
    iniClass ini(folder / "quorvel3d.ini");
    ini.SetPreference("Options", "FullScreen", "0");
    ini.SetPreference("Options", "Level", std::to_string(s.level));
    ini.SetPreference("Options", "Quads", std::to_string(s.rowsToWin));
    ini.SetPreference("Options", "ShowHand", "1");
}

}  // namespace

GameSession::GameSession(Settings settings) : runtime_(std::make_unique<TestRuntime>())
{
    home_ = (fs::temp_directory_path() / ("quorvel-view-" + std::to_string(QCoreApplication::applicationPid()))).string();
    fs::remove_all(home_);
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home_ + "/data"));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home_ + "/config"));
    writeSettings(fs::path(home_) / "data", settings);
    // The store keeps its texts marked as loaded after an earlier session released them: this
    // start reads its models afresh, as the program's start does.
    AssetStore::Forget();
    AssetStore::SetResourceFolder(QUORVEL_STAGED_ASSETS);
    platform::SetRuntime(runtime_.get());
    app_ = std::make_unique<class App>(argc_, argv_);
    app_->SetMenuBar(MenuBar1());
    app_->Event_Open();
}

GameSession::~GameSession()
{
    chooser_.reset();
    AssetStore::ReleaseAll();
    platform::ReleaseAllWindows();
    ReleaseMenuBar1();
    Module1::Release();
    app_.reset();
    platform::SetRuntime(nullptr);
    fs::remove_all(home_);
}

void GameSession::OnYield(std::function<void()> hook) { runtime_->onYield = std::move(hook); }

void GameSession::SkipKeyLimit() { runtime_->Skip(300000.0); }

class Window1& GameSession::main() const { return *Window1(); }

platform::Zeph3DSpace& GameSession::view() const { return *main().GameView(); }

bool GameSession::PumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void GameSession::Pump(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The options window is modal inside the opening's last tick, so the press is made from a timer
// that the modal loop runs.
void GameSession::ChooseWhenOptionsShow(int choice)
{
    chooser_ = std::make_unique<QTimer>();
    chooser_->setInterval(20);
    QObject::connect(chooser_.get(), &QTimer::timeout, [this, choice] {
        NewGameOptions* options = ngoIfOpen();
        if (!Module1::NGOUp || options == nullptr || !options->Widget()->isVisible())
            return;
        chooser_->stop();
        OptionTile* tile = options->Canvas2(choice);
        QTest::mouseClick(tile, Qt::LeftButton, Qt::NoModifier, QPoint(25, 25));
    });
    chooser_->start();
}

bool GameSession::WaitForPlay(int timeoutMs)
{
    return PumpUntil([this] { return main().players > 0 && !chooser_->isActive(); }, timeoutMs);
}

bool GameSession::PlayAfterOpening(int choice)
{
    ChooseWhenOptionsShow(choice);
    return WaitForPlay() &&
           PumpUntil([this] { return main().Timer("Timer5")->Mode() == platform::Timer::ModeOff; });
}

QPoint GameSession::PegPixel(int peg) const
{
    const auto& obj = main().mPegs[static_cast<std::size_t>(peg)]->mObject3D;
    const platform::Bounds3D box = obj->ComputeBounds(1);
    const double x = (box.Min.X + box.Max.X) / 2.0;
    const double z = (box.Min.Z + box.Max.Z) / 2.0;
    // From the top of the peg down: the first point where the peg itself is what is seen.
    for (int step = 0; step <= 40; ++step) {
        const double y = box.Max.Y - (box.Max.Y - box.Min.Y) * step / 40.0;
        const auto at = view().ProjectToWidget({x, y, z});
        if (!at)
            continue;
        const QPoint pixel = at->toPoint();
        if (view().FindObject(pixel.x(), pixel.y()) == obj)
            return pixel;
    }
    return {-1, -1};
}

QPoint GameSession::PixelShowing(const platform::Object3D* obj) const
{
    for (int y = 2; y < view().height(); y += 6)
        for (int x = 2; x < view().width(); x += 6)
            if (view().FindObject(x, y).get() == obj)
                return {x, y};
    return {-1, -1};
}

// The view hears a move only when the pointer really moves, so it comes from a neighbouring
// pixel, one that shows the same thing where there is one.
void GameSession::PointAt(QPoint at)
{
    const auto seen = view().FindObject(at.x(), at.y());
    QPoint from = at + QPoint(1, 0);
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        if (view().FindObject(at.x() + step.x(), at.y() + step.y()) == seen) {
            from = at + step;
            break;
        }
    }
    // Each move is delivered before the next: queued moves are merged, and a merged move that
    // ends where the pointer already was is dropped.
    QTest::mouseMove(&view(), from);
    Pump(5);
    QTest::mouseMove(&view(), at);
    Pump(10);
}

bool GameSession::PointAtPeg(int peg)
{
    const QPoint at = PegPixel(peg);
    if (at.x() < 0)
        return false;
    // After a drop the next main tick puts the highlight back on the peg cursor, which would take
    // it from under the pointer: wait for that tick, then point (again, if a busy machine let the
    // tick land in between).
    PumpUntil([this] { return main().startvar == 1; }, 2000);
    const auto highlighted = [&] { return main().mPegs[static_cast<std::size_t>(peg)]->mObject3D->Shape > 0; };
    for (int attempt = 0; attempt < 5 && !highlighted(); ++attempt)
        PointAt(at);
    return highlighted();
}

bool GameSession::ClickPeg(int peg)
{
    if (!PointAtPeg(peg))
        return false;
    ClickAt(PegPixel(peg));
    return true;
}

void GameSession::ClickAt(QPoint at)
{
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, at);
    Pump(10);
}

bool GameSession::PressKeyUntil(int qtKey, const std::function<bool()>& done, int maxMs)
{
    SkipKeyLimit();
    QTest::keyPress(&view(), static_cast<Qt::Key>(qtKey));
    const bool acted = PumpUntil(done, maxMs);
    QTest::keyRelease(&view(), static_cast<Qt::Key>(qtKey));
    Pump(5);
    return acted;
}

void GameSession::TapKey(int qtKey)
{
    SkipKeyLimit();
    QTest::keyPress(&view(), static_cast<Qt::Key>(qtKey));
    Pump(120);  // several 33 ms ticks, yet less than the quarter second between cursor moves
    QTest::keyRelease(&view(), static_cast<Qt::Key>(qtKey));
    Pump(5);
}

void GameSession::Screenshot(const std::string& name) const
{
    const fs::path folder = fs::path(QUORVEL_SCREENS);
    fs::create_directories(folder);
    view().grabFramebuffer().save(QString::fromStdString((folder / (name + ".png")).string()));
}
