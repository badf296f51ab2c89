// Writes the game's seventeen models as 3D Metafile text into <assets>/models/<number>.3dmf.
// Usage: makemodels ASSETS_FOLDER
#include "models.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

// One output file: number gives its file name, name is written into the metafile text and the
// printed line, and build returns its coloured parts.
struct Model {
    int number;
    const char* name;
    std::function<std::vector<makemodels::Part>()> build;
};

// Files 168 to 184, one per model. The score figures run 3, 2, 1, 0, 4 by number, and composesheet
// reads the same name and number pairs.
const Model kModels[] = {
    {168, "mbase: the board", makemodels::Board},
    {169, "m3: score figure 3", [] { return makemodels::Numeral(3); }},
    {170, "m2: score figure 2", [] { return makemodels::Numeral(2); }},
    {171, "m1: score figure 1", [] { return makemodels::Numeral(1); }},
    {172, "m0: score figure 0", [] { return makemodels::Numeral(0); }},
    {173, "m4: score figure 4", [] { return makemodels::Numeral(4); }},
    {174, "m5g: swing set", makemodels::SwingSet},
    {175, "mPicnicTable: picnic table", makemodels::PicnicTable},
    {176, "mg3: leafy tree", makemodels::LeafyTree},
    {177, "mg4: fir tree", makemodels::FirTree},
    {178, "mc3: clouds", makemodels::Clouds},
    {179, "mTOWER: windmill", makemodels::Windmill},
    {180, "mbird3: bird", makemodels::Bird},
    {181, "mhand2: pointing hand", makemodels::PointingHand},
    {182, "mdfly2: dragonfly", makemodels::Dragonfly},
    {183, "mWhitePeg: peg", makemodels::Peg},
    {184, "mnewredball: ball", makemodels::Ball},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: makemodels ASSETS_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "models";
    // Also creates the assets folder and any parents if they are absent.
    std::filesystem::create_directories(folder);
    for (const Model& model : kModels) {
        const auto path = folder / (std::to_string(model.number) + ".3dmf");
        // An existing file at this path is truncated and rewritten.
        std::ofstream out(path, std::ios::binary);
        const auto parts = model.build();
        out << makemodels::WriteMetafile(model.name, parts);
        // The stream state records both a failed open and a failed write, so this one check
        // catches either.
        if (!out) {
            std::fprintf(stderr, "makemodels: cannot write %s\n", path.c_str());
            return 1;
        }
        // The triangle count is summed over all parts for the report line.
        std::size_t triangles = 0;
        for (const auto& part : parts) triangles += part.mesh.TriangleCount();
        std::printf("%s  %-28s %6zu triangles\n", path.filename().c_str(), model.name, triangles);
    }
    return 0;
}
