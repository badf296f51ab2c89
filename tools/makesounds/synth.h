#pragma once
// Small synthesis helpers for the sound generator: a noise source, a band-pass filter and a
// 16-bit mono WAV writer.
#include <cstdint>
#include <string>
#include <vector>

namespace makesounds {

constexpr int kSampleRate = 22050;

using Samples = std::vector<float>;  // -1 … 1

// A fixed white-noise sequence, so every run writes the same bytes.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    float Next();                          // -1 … 1
    float Uniform(float lo, float hi);

private:
    std::uint32_t state_;
};

// A two-pole band-pass filter with unit gain at its centre frequency.
class BandPass {
public:
    BandPass(float centreHz, float q);
    float Process(float x);

private:
    float b0_, b2_, a1_, a2_;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Adds `sound` into `mix` starting at sample `at` (mix grows as needed).
void MixIn(Samples& mix, const Samples& sound, std::size_t at, float gain = 1.0f);
// Scales so that the loudest sample reaches `peak`.
void Normalise(Samples& samples, float peak);
// Short fades at both ends keep the first and last samples from clicking.
void FadeEnds(Samples& samples, float seconds);

// The WAV file's bytes: RIFF/WAVE, PCM, 16-bit mono at kSampleRate.
std::string WavBytes(const Samples& samples);

}  // namespace makesounds
