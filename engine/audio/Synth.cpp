/*
 * Builds a clip by summing layers into one float buffer whose length is fixed at construction.
 * Saturate and Normalize reshape the whole sum in place, so they belong after the last Add. Sums
 * may pass 1 in between; Normalize brings them back into -1..1. Noise layers draw from one running
 * generator, so changing the order of the Add calls changes the samples.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

// Rate and length are raised to at least 1, so the divisions by rate_ and the modulo in Add never
// see zero. A zero seed is replaced because xorshift would stay at zero for good.
Synth::Synth(int sampleRate, float seconds, std::uint32_t seed, bool wrap)
    : rate_(std::max(sampleRate, 1)),
      wrap_(wrap),
      state_(seed ? seed : 0x9E3779B9u),
      buffer_(static_cast<size_t>(std::max(1.0f, std::round(seconds * static_cast<float>(rate_)))), 0.0f) {}

float Synth::NoteHz(float midiNote) {
    return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f);
}

float Synth::Noise() {
    // xorshift32: fast, repeatable across platforms.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly; dividing by 2^23 gives 0 to just under 2, so the result
    // lies in [-1, 1).
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

// The release multiplies whatever attack or decay gives, so a layer ends near zero even when it is
// still loud. With attack 0.01 and decay 0.1, the level at t = 0.11 is 1/e, about 0.37.
float Synth::Envelope(const SynthLayer& l, float t) const {
    float level = 1.0f;
    if (l.attack > 0.0f && t < l.attack) {
        level = t / l.attack;
    } else if (l.decay > 0.0f) {
        level = std::exp(-(t - std::max(l.attack, 0.0f)) / l.decay);
    }
    const float left = l.duration - t;
    if (l.release > 0.0f && left < l.release) {
        level *= std::max(left, 0.0f) / l.release;
    }
    return level;
}

float Synth::Oscillator(SynthLayer::Wave wave, float phase) {
    const float p = phase - std::floor(phase);
    switch (wave) {
        case SynthLayer::Wave::Sine:
            return std::sin(2.0f * Mathf::PI * p);
        case SynthLayer::Wave::Square:
            return p < 0.5f ? 1.0f : -1.0f;
        case SynthLayer::Wave::Saw:
            return 2.0f * p - 1.0f;
        case SynthLayer::Wave::Triangle:
            return 4.0f * std::fabs(p - 0.5f) - 1.0f;
        case SynthLayer::Wave::Noise:
            return Noise();
    }
    return 0.0f;
}

void Synth::Add(const SynthLayer& l) {
    if (!(l.duration > 0.0f) || !(l.amplitude != 0.0f)) {
        return;
    }
    const int n = static_cast<int>(buffer_.size());
    const int first = static_cast<int>(std::round(l.start * static_cast<float>(rate_)));
    const int count = static_cast<int>(std::round(l.duration * static_cast<float>(rate_)));
    const float dt = 1.0f / static_cast<float>(rate_);
    const float f0 = std::max(l.freqStart, 1.0f);
    const float ratio = std::max(l.freqEnd, 1.0f) / f0;
    double phase = 0.0;
    float low = 0.0f;  // noise low-pass state
    for (int i = 0; i < count; ++i) {
        int at = first + i;
        if (wrap_) {
            // The second modulo handles a negative start: with n = 10, -3 becomes 7.
            at = ((at % n) + n) % n;
        }
        if (at < 0 || at >= n) {
            continue;
        }
        const float t = static_cast<float>(i) * dt;
        // Equal times give equal pitch ratios: a 440 to 880 Hz sweep passes 622 Hz halfway.
        float f = f0 * std::pow(ratio, t / l.duration);
        if (l.vibratoDepth > 0.0f) {
            f *= 1.0f + l.vibratoDepth * std::sin(2.0f * Mathf::PI * l.vibratoHz * t);
        }
        float s = 0.0f;
        if (l.wave == SynthLayer::Wave::Noise) {
            // One-pole low-pass; the gain keeps filtered noise about as loud as white noise.
            const float a =
                1.0f - std::exp(-2.0f * Mathf::PI * std::min(f, 0.45f * static_cast<float>(rate_)) * dt);
            const float white = Noise();
            low += a * (white - low);
            s = l.highPass ? white - low : low * std::min(std::sqrt((2.0f - a) / a), 8.0f);
        } else {
            s = Oscillator(l.wave, static_cast<float>(phase));
            // Summing the phase step by step keeps the wave continuous while f changes; f * t
            // would jump under a sweep or vibrato.
            phase += static_cast<double>(f * dt);
        }
        float gain = l.amplitude * Envelope(l, t);
        if (l.tremoloDepth > 0.0f) {
            gain *= 1.0f - l.tremoloDepth * 0.5f * (1.0f + std::sin(2.0f * Mathf::PI * l.tremoloHz * t));
        }
        buffer_[static_cast<size_t>(at)] += s * gain;
    }
}

void Synth::Saturate(float drive) {
    if (!(drive > 0.0f)) {
        return;
    }
    const float norm = 1.0f / std::tanh(drive);
    for (float& s : buffer_) {
        s = std::tanh(drive * s) * norm;
    }
}

void Synth::Normalize(float peak) {
    float top = 0.0f;
    for (const float s : buffer_) {
        top = std::max(top, std::fabs(s));
    }
    if (top <= 0.0f) {
        return;
    }
    const float k = Mathf::Clamp01(peak) / top;
    for (float& s : buffer_) {
        s = Mathf::Clamp(s * k, -1.0f, 1.0f);
    }
}

}  // namespace engine
