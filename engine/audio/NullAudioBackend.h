#pragma once
// NullAudioBackend: the headless backend (the default). Nothing is heard; every play is recorded
// (clip, volume, loop, one-shot, game time) and written to the event log as "sound"
// {clip, volume, loop, oneShot}, and voices advance each frame by real or game time so that IsPlaying
// turns false when a clip ends, exactly as with a sound device.

#include <string>
#include <string_view>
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

    const std::vector<PlayRecord>& plays() const { return plays_; }
    /// Plays of the clip named `clip` so far.
    int PlayCount(std::string_view clip) const;
    void ClearRecords() { plays_.clear(); }

  private:
    Clock clock_;
    std::vector<PlayRecord> plays_;
};

}  // namespace engine
