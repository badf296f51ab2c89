#pragma once
// The whole game started the program's own way — the loading window builds the scene from the
// stored assets into the real main window — for test suites that work on the real scene. Message
// boxes are collected rather than shown, and the opening is stopped before it reaches its modal
// options window. Needs the game library and a display.
#include "app/window1.h"
#include "appearance/module1.h"
#include "platform/gui/implicit_window.h"
#include "platform/gui/message_box.h"
#include "platform/gui/timer.h"
#include "scene/asset_store.h"
#include "scene/frm_progress.h"

#include <QTest>

#include <string>
#include <vector>

namespace test_support {

inline std::vector<std::string>& StartedSceneMessages()
{
    static std::vector<std::string> messages;
    return messages;
}

// True once the main window shows (at most 20 s).
inline bool StartScene(const std::string& assetsFolder)
{
    // The store keeps its texts marked as loaded after an earlier scene released them: this start
    // reads its models afresh, as the program's start does.
    AssetStore::Forget();
    AssetStore::SetResourceFolder(assetsFolder);
    platform::SetMsgBoxHandler([](const std::string& text) { StartedSceneMessages().push_back(text); });
    frmProgress();
    if (!QTest::qWaitFor([] { return Window1Exists() && Window1()->Visible(); }, 20000))
        return false;
    Window1()->Timer("Timer2")->SetMode(platform::Timer::ModeOff);
    return true;
}

// Windows, tracks and sounds go while the Qt application still exists.
inline void ReleaseScene()
{
    platform::SetMsgBoxHandler({});
    platform::ReleaseAllWindows();
    Module1::Release();
    AssetStore::ReleaseAll();
}

}  // namespace test_support
