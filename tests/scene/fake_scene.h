#pragma once
// The loading window's surroundings for the scene construction: a host that records what the
// construction asks of it, and a runtime that counts its yields.
#include "fake_window.h"
#include "platform/runtime.h"
#include "scene/scene_build.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

// Model texts are their own names, so a test can tell which model a text came from.
class RecordingHost : public SceneHost {
public:
    std::vector<int> progress;
    std::vector<std::string> messages;
    std::vector<std::string> recolours;      // "peg <hex>" / "ball <hex>" / "change <hex> <hex> <hex>"
    std::set<std::string> musicFiles{"1.mid", "2.mid", "3.mid", "4.mid"};
    std::vector<std::string> openedTracks;
    std::function<void(Color, Color, Color)> onColorChange;

    std::string ModelText(SceneModel model) override { return "model " + std::to_string(static_cast<int>(model)); }
    std::shared_ptr<const platform::Image> Picture(ScenePicture) override
    {
        auto image = std::make_shared<platform::Image>();
        image->width = 4;
        image->height = 2;
        image->rgba.assign(4 * 2 * 4, 255);
        return image;
    }
    void SetProgress(int value) override { progress.push_back(value); }
    void PointObjectAt(platform::Object3D& obj, const platform::Vector3D& target) override;
    void setPegsToColor(Color c) override
    {
        recolours.push_back("peg " + Hex(c));
        Module1::peg3DMF += "|" + Hex(c);
    }
    void SetBallsToColor(Color c) override
    {
        recolours.push_back("ball " + Hex(c));
        Module1::ball3DMF += "|" + Hex(c);
    }
    void DoColorChange(Color c1, Color c2, Color c3) override
    {
        recolours.push_back("change " + Hex(c1) + " " + Hex(c2) + " " + Hex(c3));
        if (onColorChange)
            onColorChange(c1, c2, c3);
    }
    bool MusicFileExists(std::string_view file) override { return musicFiles.count(std::string(file)) > 0; }
    std::shared_ptr<platform::MusicTrack> OpenMusicTrack(std::string_view file) override;
    void MsgBox(const std::string& text) override { messages.push_back(text); }

    static std::string Hex(Color c);
};

// Counts the yields and notes the progress value shown at each.
class CountingRuntime : public platform::Runtime {
public:
    explicit CountingRuntime(const RecordingHost& host) : host_(host) {}
    int yields = 0;
    std::vector<int> progressAtYield;
    double Rnd() override { return 0.0; }
    std::int64_t Ticks() override { return 0; }
    double Microseconds() override { return 0.0; }
    void DoEvents() override
    {
        ++yields;
        progressAtYield.push_back(host_.progress.empty() ? 0 : host_.progress.back());
    }

private:
    const RecordingHost& host_;
};
