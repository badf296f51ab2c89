/*
 * Builds the four effects from the synth.h helpers. Each public function seeds its own Noise with
 * a fixed number and layers small private building blocks into one buffer with MixIn at sample
 * offsets: decaying sines, band-passed noise bursts, formant-filtered sawtooth vowels and swept
 * chirps. It then normalises the buffer to a peak and fades both ends. Every building block draws
 * from the shared Noise in call order, so reordering calls or draws changes the output bytes.
 */
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace makesounds {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Truncates toward zero, e.g. 0.15 s × 22050 = 3307.5 gives 3307 samples.
std::size_t SamplesFor(float seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }
float TimeOf(std::size_t i) { return static_cast<float>(i) / kSampleRate; }

// A sine that dies away with time constant `decay` seconds.
Samples Ring(float hz, float decay, float seconds) {
    // With time constant `decay`, the amplitude has fallen to 1/e after `decay` seconds.
    Samples out(SamplesFor(seconds));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = std::sin(kTwoPi * hz * TimeOf(i)) * std::exp(-TimeOf(i) / decay);
    return out;
}

Samples Knock(Noise& noise, float gain) {
    Samples knock;
    MixIn(knock, Ring(2100.0f, 0.025f, 0.15f), 0, 0.6f * gain);
    MixIn(knock, Ring(3400.0f, 0.012f, 0.08f), 0, 0.35f * gain);
    MixIn(knock, Ring(950.0f, 0.04f, 0.2f), 0, 0.5f * gain);
    // A fresh filter per knock starts from zero state. Its state then carries from one burst
    // sample to the next.
    BandPass tap(2600.0f, 1.5f);
    Samples burst(SamplesFor(0.006f));
    for (std::size_t i = 0; i < burst.size(); ++i)
        burst[i] = tap.Process(noise.Next()) * std::exp(-TimeOf(i) / 0.0015f);
    MixIn(knock, burst, 0, 1.2f * gain);
    return knock;
}

Samples Clap(Noise& noise) {
    // The centre is drawn per clap, so each clap in the crowd has its own colour. The clap uses
    // one Uniform draw and then one Next per sample (661 samples).
    BandPass body(noise.Uniform(900.0f, 2400.0f), 1.4f);
    Samples clap(SamplesFor(0.03f));
    for (std::size_t i = 0; i < clap.size(); ++i)
        clap[i] = body.Process(noise.Next()) * std::exp(-TimeOf(i) / 0.006f);
    return clap;
}

// A sawtooth built from its harmonics below 9 kHz, so it does not alias into a buzz.
float BandLimitedSaw(float phase, float hz) {
    // `phase` is in cycles. For hz = 290, harmonics k = 1…31 are summed, since 31 × 290 = 8990 <
    // 9000 but 32 × 290 = 9280.
    float sum = 0.0f;
    for (int k = 1; k * hz < 9000.0f; ++k) sum += std::sin(kTwoPi * k * phase) / static_cast<float>(k);
    return -0.6f * sum;
}

// One vowel "a" on a falling pitch, shaped by three formants, with a breathy "h" before it.
Samples Ha(Noise& noise, float pitch, float seconds) {
    BandPass f1(750.0f, 5.0f), f2(1250.0f, 8.0f), f3(2600.0f, 10.0f);
    BandPass breath(1400.0f, 1.0f);
    constexpr float kBreath = 0.045f;
    // The buffer covers the breath lead-in plus the vowel, e.g. 0.045 + 0.12 = 0.165 s.
    Samples out(SamplesFor(kBreath + seconds));
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = TimeOf(i);
        float voiced = 0.0f;
        if (t > kBreath) {
            const float v = t - kBreath;
            // The pitch falls linearly by 18% over `seconds`, with a 6 Hz, ±2% wobble. For pitch
            // 290 it reaches about 237.8 Hz at v = seconds.
            const float hz = pitch * (1.0f - 0.18f * v / seconds) * (1.0f + 0.02f * std::sin(kTwoPi * 6.0f * v));
            phase += hz / kSampleRate;
            // Wraps the phase into [0, 1) so the saw sees a cycle position.
            phase -= std::floor(phase);
            // Rises linearly over 12 ms, then dies away with time constant 0.45 × seconds.
            const float envelope = std::min(1.0f, v / 0.012f) * std::exp(-v / (0.45f * seconds));
            voiced = BandLimitedSaw(phase, hz) * envelope;
        }
        // The breath peaks at t = kBreath and decays on both sides with a 20 ms constant, so it
        // overlaps the vowel's onset.
        const float h = breath.Process(noise.Next()) * 0.5f * std::exp(-std::abs(t - kBreath) / 0.02f);
        // The formant filters run on every sample, including the silent lead-in, so their state
        // stays continuous into the vowel.
        out[i] = f1.Process(voiced) + 0.6f * f2.Process(voiced) + 0.3f * f3.Process(voiced) + h;
    }
    return out;
}

// One chirp: a sine sweeping from `from` to `to` hertz under a smooth hump.
Samples Chirp(float from, float to, float seconds) {
    Samples out(SamplesFor(seconds));
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // x runs from 0 to just below 1, and drives both the linear sweep and the hump.
        const float x = static_cast<float>(i) / static_cast<float>(out.size());
        const float hz = from + (to - from) * x;
        phase += kTwoPi * hz / kSampleRate;
        const float hump = std::sin(std::numbers::pi_v<float> * x);
        // The squared sin(πx) hump starts and ends at zero. The added second harmonic at 0.2
        // roughens the tone.
        out[i] = (std::sin(phase) + 0.2f * std::sin(2.0f * phase)) * hump * hump;
    }
    return out;
}

}  // namespace

Samples Click() {
    Noise noise(170u);
    Samples click;
    MixIn(click, Knock(noise, 1.0f), 0);
    // The softer bounce starts 65 ms after the first knock.
    MixIn(click, Knock(noise, 0.35f), SamplesFor(0.065f));
    // Mixing an all-zero buffer at the current end appends 50 ms of silence.
    MixIn(click, Samples(SamplesFor(0.05f)), click.size());
    Normalise(click, 0.85f);
    FadeEnds(click, 0.002f);
    return click;
}

Samples Applause() {
    constexpr float kLength = 2.6f;
    Noise noise(168u);
    Samples crowd(SamplesFor(kLength));
    // About sixteen people clapping four to five times a second each, out of step.
    for (int person = 0; person < 16; ++person) {
        const float rate = noise.Uniform(3.8f, 5.2f);
        // Each person starts 0–0.25 s in and claps every 1/rate s ± 20 ms. No clap starts in the
        // last 50 ms.
        for (float t = noise.Uniform(0.0f, 0.25f); t < kLength - 0.05f; t += 1.0f / rate + noise.Uniform(-0.02f, 0.02f)) {
            // Ramps up over the first 0.3 s and down over the last 0.9 s, e.g. t = 2.15 gives 0.45
            // / 0.9 = 0.5.
            const float swell = std::min(1.0f, t / 0.3f) * std::min(1.0f, (kLength - t) / 0.9f);
            MixIn(crowd, Clap(noise), SamplesFor(t), swell * noise.Uniform(0.5f, 1.0f));
        }
    }
    // Fixes the length at exactly kLength whatever the claps added.
    crowd.resize(SamplesFor(kLength));
    Normalise(crowd, 0.8f);
    FadeEnds(crowd, 0.01f);
    return crowd;
}

Samples Laugh() {
    Noise noise(169u);
    Samples laugh;
    const float pitches[] = {290.0f, 275.0f, 262.0f, 250.0f, 238.0f, 226.0f};
    float at = 0.0f;
    for (float pitch : pitches) {
        MixIn(laugh, Ha(noise, pitch, 0.12f), SamplesFor(at));
        // Each "ha" lasts 0.165 s and the next starts 0.2 s later, leaving a 35 ms gap.
        at += 0.2f;
    }
    // The closing "ha" starts at 1.22 s and lasts 0.395 s.
    MixIn(laugh, Ha(noise, 215.0f, 0.35f), SamplesFor(at + 0.02f));
    Normalise(laugh, 0.85f);
    FadeEnds(laugh, 0.005f);
    return laugh;
}

Samples Birds() {
    Noise noise(171u);
    Samples song(SamplesFor(2.8f));
    // First bird: rising tweets in groups of three to five.
    for (float t = 0.05f; t < 2.5f; t += noise.Uniform(0.45f, 0.7f)) {
        // Uniform stays below 3, so the truncation gives 0, 1 or 2, and count is 3 to 5.
        const int count = 3 + static_cast<int>(noise.Uniform(0.0f, 3.0f));
        const float base = noise.Uniform(2800.0f, 3300.0f);
        // Each 50 ms chirp rises 1600 Hz. Chirps in a group start 75 ms apart.
        for (int k = 0; k < count; ++k)
            MixIn(song, Chirp(base, base + 1600.0f, 0.05f), SamplesFor(t + 0.075f * k), 0.7f);
    }
    // Second bird: a falling trill now and then, higher and softer.
    for (float t = 0.3f; t < 2.4f; t += noise.Uniform(0.8f, 1.1f)) {
        for (int k = 0; k < 7; ++k) {
            // Seven 35 ms chirps, 45 ms apart, each starting 150 Hz lower than the last and
            // falling 900 Hz.
            const float top = 5200.0f - 150.0f * k;
            MixIn(song, Chirp(top, top - 900.0f, 0.035f), SamplesFor(t + 0.045f * k), 0.45f);
        }
    }
    // Trims anything past 2.8 s. For example, a five-chirp group starting at 2.49 s would end at
    // 2.84 s.
    song.resize(SamplesFor(2.8f));
    Normalise(song, 0.75f);
    FadeEnds(song, 0.01f);
    return song;
}

}  // namespace makesounds
