#pragma once
// AudioClip: a mono sound in memory — float samples in -1..1 at 22050 or 44100 Hz. Clips are shared
// and immutable once made (sources and voices hold shared_ptr<const AudioClip>); the game's clips
// come from SynthRecipes and are loaded by path: Resources::Load<AudioClip>("Audio/pistol").
// Main thread only.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    AudioClip() = default;
    AudioClip(std::string clipName, int rate, std::vector<float> data)
        : name(std::move(clipName)), sampleRate(rate), samples(std::move(data)) {}
    // Out of line on purpose: it anchors the type (and with it the registration of the synthesised
    // clips) in the audio library, so any program that loads an AudioClip links them.
    virtual ~AudioClip();
    AudioClip(const AudioClip&) = default;
    AudioClip& operator=(const AudioClip&) = default;

    std::string name;
    /// Samples per second: 22050 or 44100.
    int sampleRate = 22050;
    /// Mono samples, each in -1..1.
    std::vector<float> samples;

    int sampleCount() const { return static_cast<int>(samples.size()); }
    /// Seconds at pitch 1.
    float length() const;
    /// Playable: a supported rate, at least one sample, every sample finite and within -1..1.
    /// The samples are checked once and the answer kept while the rate and sample buffer stay the
    /// same (every play asks; a clip is seconds of samples).
    bool valid() const;
    static bool IsSupportedRate(int rate) { return rate == 22050 || rate == 44100; }

  private:
    struct Checked {
        const float* data = nullptr;
        std::size_t count = 0;
        int rate = 0;
        bool valid = false;
    };
    mutable Checked checked_;
};

}  // namespace engine
