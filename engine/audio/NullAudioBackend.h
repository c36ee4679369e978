#pragma once
// NullAudioBackend: the headless backend (the default). Nothing is heard; every play is recorded
// (clip, volume, loop, one-shot, game time; the last kTail plays in memory, and a count per clip) and
// written to the event log as "sound" {clip, volume, loop, oneShot}, and voices advance each frame by real or
// game time so that IsPlaying turns false when a clip ends, exactly as with a sound device.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/MixerAudioBackend.h"

namespace engine {

class NullAudioBackend : public MixerAudioBackend {
  public:
    /// Which clock moves the voices: Real (like a device; sounds go on while the game is paused) or
    /// Game (voices stand still at timeScale 0 and run slow with it).
    enum class Clock { Real, Game };

    struct PlayRecord {
        VoiceId voice = 0;
        std::string clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool oneShot = false;
        bool spatial = false;
        Vector3 position = Vector3::zero;
        float time = 0.0f;  ///< game seconds (Time::time) when it started
    };

    explicit NullAudioBackend(Clock clock = Clock::Real) : clock_(clock) {}

    Clock clock() const { return clock_; }
    void SetClock(Clock clock) { clock_ = clock; }

    VoiceId Play(const VoiceDesc& voice) override;
    void Update(float gameSeconds, float realSeconds) override;

    static constexpr std::size_t kTail = 10000;  // plays kept in memory

    /// The last kTail plays, oldest first.
    const std::deque<PlayRecord>& plays() const { return plays_; }
    /// Plays of the clip named `clip` since the start or the last ClearRecords.
    int PlayCount(std::string_view clip) const;
    void ClearRecords() {
        plays_.clear();
        counts_.clear();
    }

  private:
    Clock clock_;
    std::deque<PlayRecord> plays_;
    std::unordered_map<std::string, int> counts_;
};

}  // namespace engine
