// Writes the game's four sound effects as WAV into <assets>/sounds/<number>.wav.
// Usage: makesounds ASSETS_FOLDER
#include "sounds.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: makesounds ASSETS_FOLDER\n");
        // Exit code 2 for wrong usage, 1 below for a failed write, 0 on success.
        return 2;
    }
    using namespace makesounds;
    struct Sound {
        int number;
        const char* name;
        Samples (*make)();
    };
    // The numbers become the file names; the order sets the order of generation and printing.
    const Sound sounds[] = {{168, "applause", Applause}, {169, "laugh", Laugh}, {170, "click", Click}, {171, "birds", Birds}};
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "sounds";
    std::filesystem::create_directories(folder);
    for (const Sound& sound : sounds) {
        const Samples samples = sound.make();
        const auto path = folder / (std::to_string(sound.number) + ".wav");
        std::ofstream out(path, std::ios::binary);
        out << WavBytes(samples);
        // Catches both a failed open and a failed write, since either leaves the stream failed.
        if (!out) {
            std::fprintf(stderr, "makesounds: cannot write %s\n", path.c_str());
            return 1;
        }
        // The duration is samples divided by kSampleRate, e.g. 57330 / 22050 = 2.60 s.
        std::printf("%d.wav  %-9s %.2f s\n", sound.number, sound.name, static_cast<double>(samples.size()) / kSampleRate);
    }
    return 0;
}
