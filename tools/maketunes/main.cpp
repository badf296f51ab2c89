// Writes the game's four music tracks as General MIDI files 1.mid to 4.mid into a folder.
// Usage: maketunes FOLDER
#include "tunes.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: maketunes FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    std::string (*const tunes[])() = {maketunes::PicnicTune, maketunes::OpeningTune, maketunes::ThinkingTune,
                                      maketunes::PlayfulTune};
    for (int i = 0; i < 4; ++i) {
        const auto path = folder / (std::to_string(i + 1) + ".mid");
        std::ofstream out(path, std::ios::binary);
        out << tunes[i]();
        if (!out) {
            std::fprintf(stderr, "maketunes: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
