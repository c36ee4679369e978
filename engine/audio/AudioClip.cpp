/*
 * Computes a clip's length and decides whether it can be played, giving zero length for a
 * non-positive rate.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/audio/SynthRecipes.h"

namespace engine {

namespace {
// Registers "Audio/<recipe>" with Resources when the audio library is linked in (see the destructor).
[[maybe_unused]] const bool kRecipesRegistered = (SynthRecipes::RegisterAll(), true);
}  // namespace

AudioClip::~AudioClip() = default;

float AudioClip::length() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
}

bool AudioClip::valid() const {
    if (!IsSupportedRate(sampleRate) || samples.empty()) {
        return false;
    }
    // The cache key is the buffer's address, count and rate. A copied clip has its own buffer, so
    // it misses and is scanned again; samples rewritten in place keep the earlier answer.
    if (checked_.data == samples.data() && checked_.count == samples.size() && checked_.rate == sampleRate) {
        return checked_.valid;
    }
    bool inRange = true;
    for (const float s : samples) {
        if (!std::isfinite(s) || s < -1.0f || s > 1.0f) {
            inRange = false;
            break;
        }
    }
    checked_ = {samples.data(), samples.size(), sampleRate, inRange};
    return inRange;
}

}  // namespace engine
