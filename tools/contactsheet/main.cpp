// Writes 3D Metafile texts that place the stored models as the scene places them, for
// contact-sheet.sh to render with modelview, and prints one line per text:
// "NAME YAW PITCH WIDTHxHEIGHT" (the view modelview takes of it).
// Usage: composesheet ASSETS_FOLDER OUT_FOLDER
#include "compose.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <string>

namespace {

using contactsheet::Composition;
using platform::Object3D;
using platform::Vector3D;

constexpr double kPi = std::numbers::pi;

// Model texts keyed by name, filled by main before any scene is built. Elsewhere operator[]
// inserts an empty text for a name that was never loaded, rather than failing.
std::map<std::string, std::string> g_models;

// Sets only position and uniform scale; the other Object3D members keep their defaults, and
// callers apply any turns afterwards.
Object3D At(double x, double y, double z, double scale) {
    Object3D pose;
    pose.Position = Vector3D(x, y, z);
    pose.Scale = scale;
    return pose;
}

void Write(const std::filesystem::path& folder, const std::string& name, const std::string& text,
           double yaw, double pitch, const char* size) {
    // The stream is a temporary, so the file is closed at the end of this statement, before the
    // line is printed.
    std::ofstream(folder / (name + ".3dmf"), std::ios::binary) << text;
    std::printf("%s %g %g %s\n", name.c_str(), yaw, pitch, size);
}

// Pegs 0…15 fill a 4×4 grid with 3 units between pegs, centred on the origin: peg % 4 picks X and
// peg / 4 picks Z. So peg 6 sits at (1.5, 1.75, -1.5) and peg 15 at (4.5, 1.75, 4.5).
Vector3D PegPlace(int peg) { return Vector3D(-4.5 + 3.0 * (peg % 4), 1.75, -4.5 + 3.0 * (peg / 4)); }

// Only the peg whose index equals highlighted is recoloured red. An index outside 0…15, such as
// the -1 that main passes, leaves every peg in its stored colour.
void AddBoardAndPegs(Composition& scene, int highlighted) {
    scene.Add(g_models["mPicnicTable"], At(0, 0, 0, 0.25));
    scene.Add(g_models["mbase"], At(0, 0.5, 0, 0.45));
    for (int p = 0; p < 16; ++p) {
        const Vector3D at = PegPlace(p);
        const std::string peg = p == highlighted ? contactsheet::Recoloured(g_models["mWhitePeg"], 0.85f, 0.1f, 0.1f)
                                                 : g_models["mWhitePeg"];
        scene.Add(peg, At(at.X, at.Y, at.Z, 0.015));
    }
}

// Some balls of a game under way, the hand over the highlighted peg.
Composition BoardScene() {
    Composition scene;
    // Peg 6 is highlighted to match the peg the hand is placed over further down.
    AddBoardAndPegs(scene, 6);
    // All three ball colours are recolourings of the one ball model.
    const std::string red = contactsheet::Recoloured(g_models["mnewredball"], 0.85f, 0.1f, 0.1f);
    const std::string blue = contactsheet::Recoloured(g_models["mnewredball"], 0.15f, 0.3f, 0.9f);
    const std::string gold = contactsheet::Recoloured(g_models["mnewredball"], 1.0f, 1.0f, 0.0f);
    // Each entry is {peg, level on that peg, colour}, where colour 0 is red, 1 is blue and
    // anything else gold.
    const int balls[][3] = {{0, 0, 0}, {5, 0, 1}, {5, 1, 0}, {10, 0, 1}, {15, 0, 2}, {15, 1, 2}, {15, 2, 2}, {15, 3, 2}, {3, 0, 1}, {12, 0, 0}};
    for (const auto& b : balls) {
        const Vector3D at = PegPlace(b[0]);
        // Height is 1.30 plus 0.93 per level, so level 0 sits at 1.30 and level 3, the fourth ball
        // on peg 15, at 4.09.
        scene.Add(b[2] == 0 ? red : b[2] == 1 ? blue : gold, At(at.X, 1.30 + 0.93 * b[1], at.Z, 0.02));
    }
    const Vector3D over = PegPlace(6);
    scene.Add(g_models["mhand2"], At(over.X, 7.0, over.Z, 0.3));
    return scene;
}

void AddScenery(Composition& scene, bool everything) {
    // Odd i take mg3 and even i take mg4, so the two tree kinds alternate. Trees 1–5 always stand
    // in a row at z = -40 with x from -34 to 30. Trees 6–20 form three more rows and appear only
    // when everything is set.
    for (int i = 1; i <= 20; ++i) {
        const std::string& tree = g_models[i % 2 ? "mg3" : "mg4"];
        if (i <= 5) scene.Add(tree, At(-50 + 16 * i, 2, -40, 4));
        else if (!everything) continue;
        else if (i <= 10) scene.Add(tree, At(-150 + 36 * (i - 5), 10, -80, 8));
        else if (i <= 15) scene.Add(tree, At(90, 10, -100 + 36 * (i - 10), 8));
        else scene.Add(tree, At(50, 2, -50 + 16 * (i - 15), 4));
    }
    // The clouds and the windmill appear in both variants of the scenery.
    Object3D clouds = At(0, 0, 0, 3);
    clouds.Pitch(1.570795);
    scene.Add(g_models["mc3"], clouds);
    Object3D windmill = At(0, -10, -120, 2);
    windmill.Yaw(3.14159);
    scene.Add(g_models["mTOWER"], windmill);
    // The second and third tables and the swing set appear only in the full view.
    if (!everything) return;
    scene.Add(g_models["mPicnicTable"], At(0, 0, 80, 0.25));
    scene.Add(g_models["mPicnicTable"], At(-110, 0, 0, 0.25));
    Object3D swings = At(-60, 0, 60, 0.6);
    swings.Yaw(2.6703515);
    scene.Add(g_models["m5g"], swings);
}

// The turn marker and both score figures, posed in front of the camera at its start.
Composition CameraFront() {
    // The marker and both figures start from copies of this pose, then apply their own moves and
    // turns in sequence.
    Object3D camera = At(0, 5, 20, 1);
    camera.Yaw(kPi);
    Composition front;
    Object3D marker = camera;
    marker.Scale = 0.002;
    marker.MoveForward(2.0);
    marker.Pitch(-1.57);
    marker.MoveForward(0.8);
    marker.Yaw(1.57);
    marker.MoveForward(1.1);
    front.Add(contactsheet::Recoloured(g_models["mnewredball"], 0.85f, 0.1f, 0.1f), marker);
    // The two figures differ only in the signs of their two Yaw angles and in the model, m1 or m3.
    for (int player = 1; player <= 2; ++player) {
        Object3D figure = camera;
        figure.MoveForward(2.0);
        figure.Scale = 0.00005;
        figure.Pitch(-1.57);
        figure.MoveForward(-0.8);
        figure.Yaw(player == 1 ? 1.57 : -1.57);
        figure.MoveForward(1.0);
        figure.Yaw(player == 1 ? -1.57 : 1.57);
        front.Add(g_models[player == 1 ? "m1" : "m3"], figure);
    }
    return front;
}

Composition Figures() {
    Composition row;
    const char* names[] = {"m0", "m1", "m2", "m3", "m4"};
    for (int k = 0; k < 5; ++k) {
        // Five figures at X = -0.8, -0.4, 0, 0.4 and 0.8, each given Yaw(kPi) and then
        // Pitch(-1.57).
        Object3D figure = At(-0.8 + 0.4 * k, 0, 0, 0.00005);
        figure.Yaw(kPi);
        figure.Pitch(-1.57);
        row.Add(g_models[names[k]], figure);
    }
    return row;
}

// A name that was not loaded gives an empty text, which Add still wraps in a group.
Composition Single(const std::string& name, Object3D pose) {
    Composition one;
    one.Add(g_models[name], pose);
    return one;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit status is 2 for a wrong argument count, 1 when a model can't be read, and 0 otherwise.
    if (argc != 3) {
        std::fprintf(stderr, "usage: composesheet ASSETS_FOLDER OUT_FOLDER\n");
        return 2;
    }
    // Each name is read from models/NUMBER.3dmf under the assets folder. These pairs match the
    // numbers that makemodels writes.
    const char* files[][2] = {{"mbase", "168"}, {"m3", "169"}, {"m2", "170"}, {"m1", "171"}, {"m0", "172"},
                              {"m4", "173"}, {"m5g", "174"}, {"mPicnicTable", "175"}, {"mg3", "176"},
                              {"mg4", "177"}, {"mc3", "178"}, {"mTOWER", "179"}, {"mbird3", "180"},
                              {"mhand2", "181"}, {"mdfly2", "182"}, {"mWhitePeg", "183"}, {"mnewredball", "184"}};
    for (const auto& [name, number] : files) {
        std::ifstream in(std::filesystem::path(argv[1]) / "models" / (std::string(number) + ".3dmf"), std::ios::binary);
        // Reads the whole file. A file that can't be opened yields an empty string, just as an
        // empty file does, and the check below rejects both.
        g_models[name] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (g_models[name].empty()) {
            std::fprintf(stderr, "composesheet: model %s (%s) is missing\n", name, number);
            return 1;
        }
    }
    const std::filesystem::path out(argv[2]);
    // Creates any parent folders too; an existing folder is left as it is.
    std::filesystem::create_directories(out);

    Write(out, "board-game-under-way", BoardScene().Text(), 0.0, 0.45, "960x720");
    Composition front;
    // front and all each get their own board and pegs with no peg highlighted; only the scenery
    // flag differs between them.
    AddBoardAndPegs(front, -1);
    AddScenery(front, false);
    Write(out, "scene-ahead-of-the-camera", front.Text(), 0.0, 0.08, "1280x720");
    Composition all;
    AddBoardAndPegs(all, -1);
    AddScenery(all, true);
    Write(out, "scene-from-above", all.Text(), 0.0, 0.9, "1280x960");
    Write(out, "turn-marker-and-scores-before-the-camera", CameraFront().Text(), 0.0, 0.0, "800x608");
    Write(out, "score-figures-0-to-4", Figures().Text(), 0.0, 0.0, "960x360");

    // The windmill and clouds get the same turns as in AddScenery, but stand at the origin.
    Object3D windmill = At(0, 0, 0, 2);
    windmill.Yaw(3.14159);
    Object3D bird = At(0, 0, 0, 1);
    bird.Yaw(1.55);
    Object3D dragonfly = At(0, 0, 0, 0.11);
    dragonfly.Pitch(-1.6);
    dragonfly.Roll(0.8);
    Object3D clouds = At(0, 0, 0, 3);
    clouds.Pitch(1.570795);
    // Each entry becomes model-FILE.3dmf, holding that model alone, printed with its own yaw and
    // pitch at 640x480.
    const struct {
        const char* file;
        const char* model;
        Object3D pose;
        double yaw, pitch;
    } singles[] = {
        {"board", "mbase", At(0, 0, 0, 0.45), 0.3, 0.5},       {"picnic-table", "mPicnicTable", At(0, 0, 0, 0.25), 0.6, 0.3},
        {"swing-set", "m5g", At(0, 0, 0, 0.6), 0.4, 0.15},     {"leafy-tree", "mg3", At(0, 0, 0, 4), 0.0, 0.1},
        {"fir-tree", "mg4", At(0, 0, 0, 4), 0.0, 0.1},         {"clouds", "mc3", clouds, 0.0, -0.2},
        {"windmill", "mTOWER", windmill, 0.3, 0.0},            {"bird", "mbird3", bird, 0.0, 0.6},
        {"pointing-hand", "mhand2", At(0, 0, 0, 0.3), 0.3, 0.1}, {"dragonfly", "mdfly2", dragonfly, 0.0, 0.9},
        {"peg", "mWhitePeg", At(0, 0, 0, 0.015), 0.0, 0.2},   {"ball", "mnewredball", At(0, 0, 0, 0.02), 0.0, 0.5},
    };
    for (const auto& s : singles) Write(out, std::string("model-") + s.file, Single(s.model, s.pose).Text(), s.yaw, s.pitch, "640x480");
    return 0;
}
