/*
 * Implements the shared synthesis helpers: a linear congruential noise source, a biquad band-pass
 * filter, buffer mixing, normalising and fading, and the 16-bit PCM WAV encoder. Noise and
 * BandPass keep state between calls, so each output depends on every earlier call on the same
 * object.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace makesounds {

namespace {

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    // Writes the low byte first.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

float Noise::Next() { return Uniform(-1.0f, 1.0f); }

float Noise::Uniform(float lo, float hi) {
    // The multiply and add wrap modulo 2^32 through unsigned overflow.
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits divided by 2^24 lie in [0, 1), so the result lies in [lo, hi).
    return lo + (hi - lo) * static_cast<float>(state_ >> 8) / 16777216.0f;
}

BandPass::BandPass(float centreHz, float q) {
    const float w = 2.0f * std::numbers::pi_v<float> * centreHz / kSampleRate;
    // Standard biquad band-pass coefficients, all divided by a0. The b1 term is zero and so is not
    // stored.
    const float alpha = std::sin(w) / (2.0f * q);
    const float a0 = 1.0f + alpha;
    b0_ = alpha / a0;
    b2_ = -alpha / a0;
    a1_ = -2.0f * std::cos(w) / a0;
    a2_ = (1.0f - alpha) / a0;
}

float BandPass::Process(float x) {
    // Direct form I: x1_/x2_ and y1_/y2_ hold the last two inputs and outputs. x1_ enters only by
    // being shifted into x2_.
    const float y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

void MixIn(Samples& mix, const Samples& sound, std::size_t at, float gain) {
    // Grows with zeros to fit the sound and never shrinks the mix.
    if (mix.size() < at + sound.size()) mix.resize(at + sound.size(), 0.0f);
    for (std::size_t i = 0; i < sound.size(); ++i) mix[at + i] += gain * sound[i];
}

void Normalise(Samples& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    // An empty or all-zero buffer is left as is, avoiding a division by zero.
    if (loudest <= 0.0f) return;
    for (float& s : samples) s *= peak / loudest;
}

void FadeEnds(Samples& samples, float seconds) {
    // The fade is capped at half the buffer so the two ramps never overlap, e.g. 0.01 s gives 220
    // samples.
    const auto n = std::min(samples.size() / 2, static_cast<std::size_t>(seconds * kSampleRate));
    for (std::size_t i = 0; i < n; ++i) {
        // g runs from 0 to (n−1)/n, so the first and last samples become exactly zero.
        const float g = static_cast<float>(i) / static_cast<float>(n);
        samples[i] *= g;
        samples[samples.size() - 1 - i] *= g;
    }
}

std::string WavBytes(const Samples& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The 36 covers "WAVE", the 8-byte fmt header, its 16-byte body and the 8-byte data header.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, 1, 2);  // mono
    PutLittleEndian(out, kSampleRate, 4);
    // Byte rate is the sample rate times 2 bytes per mono 16-bit frame. The next two fields are
    // block align (2) and bits per sample (16).
    PutLittleEndian(out, kSampleRate * 2, 4);
    PutLittleEndian(out, 2, 2);
    PutLittleEndian(out, 16, 2);
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (float s : samples) {
        // Clamps first so loud samples saturate instead of wrapping. It then scales to ±32767 and
        // rounds.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        PutLittleEndian(out, static_cast<std::uint16_t>(v), 2);
    }
    return out;
}

}  // namespace makesounds
