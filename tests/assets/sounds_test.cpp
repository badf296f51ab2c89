// The stored sound effects: each is a readable WAV file, short and clearly audible.
#include "stored_assets.h"

#include "platform/media/sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Holds what Decode found; rate stays 0 and samples stay empty when the file is not a readable
// 16-bit PCM mono WAV.
struct Pcm {
    int rate = 0;
    std::vector<float> samples;  // mono, -1 … 1
};

// Reads size bytes at offset at as an unsigned little-endian number, shifting from the highest
// byte down; bytes 0x44 0xAC with size 2 give 0xAC44 = 44100.
std::uint32_t Little(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

// Reads 16-bit PCM mono WAV by walking its chunks; anything else gives no samples.
Pcm Decode(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Pcm pcm;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return pcm;
    bool pcm16mono = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        // Each chunk is a four-letter id and a little-endian 32-bit length, then that many data
        // bytes; a length running past the file end stops the walk.
        const std::size_t size = Little(bytes, at + 4, 4);
        if (at + 8 + size > bytes.size()) break;
        if (id == "fmt ") {
            // The format tag must be 1 (PCM), with one channel and 16 bits per sample; a later
            // data chunk is read only if this held.
            pcm16mono = Little(bytes, at + 8, 2) == 1 && Little(bytes, at + 10, 2) == 1 && Little(bytes, at + 22, 2) == 16;
            pcm.rate = static_cast<int>(Little(bytes, at + 12, 4));
        } else if (id == "data" && pcm16mono) {
            // Each little-endian pair is cast to a signed 16-bit value and divided by 32768, so
            // -32768 becomes -1.0 and 16384 becomes 0.5; an odd last byte is dropped.
            for (std::size_t i = 0; i + 1 < size; i += 2)
                pcm.samples.push_back(static_cast<std::int16_t>(Little(bytes, at + 8 + i, 2)) / 32768.0f);
        }
        // Chunks are padded to an even length, so a 5-byte chunk moves at on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return pcm;
}

struct Effect {
    const char* name;
    std::function<std::shared_ptr<platform::Sound>()> sound;
    double minSeconds;
};

using StoredSounds = StoredAssetsTest;

TEST_F(StoredSounds, EachEffectIsShortAudibleAndNotClipped) {
    const std::vector<Effect> table{
        {"applause", AssetStore::applause, 1.5}, {"laugh", AssetStore::laugh, 1.0},
        {"click", AssetStore::click, 0.1},       {"birds", AssetStore::birds, 1.5}};
    for (const Effect& row : table) {
        SCOPED_TRACE(row.name);
        const auto sound = row.sound();
        ASSERT_NE(sound, nullptr);
        const Pcm pcm = Decode(sound->Path().toStdString());
        // A failed decode leaves the rate at 0, which this check stops before it can reach the
        // division below.
        ASSERT_GT(pcm.rate, 8000);
        const double seconds = static_cast<double>(pcm.samples.size()) / pcm.rate;
        EXPECT_GE(seconds, row.minSeconds);
        EXPECT_LE(seconds, 3.0);
        double energy = 0.0, peak = 0.0;
        for (float s : pcm.samples) {
            energy += s * s;
            peak = std::max(peak, static_cast<double>(std::abs(s)));
        }
        // The RMS over all samples must exceed 0.03 and the peak must lie between 0.5 and 0.99, so
        // the effect is audible yet stays short of full scale.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(pcm.samples.size())), 0.03);
        EXPECT_GT(peak, 0.5);
        EXPECT_LT(peak, 0.99);
    }
}

}  // namespace
