#pragma once
// MixerAudioBackend: voices mixed in software by an AudioMixer. A sound device pulls the output by
// calling Mix from its own thread (the desktop's SDL callback does); voices advance as the device
// consumes samples, so they follow real time.

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class MixerAudioBackend : public AudioBackend {
  public:
    explicit MixerAudioBackend(MixerDef def = MixerDef{}) : mixer_(def) {}

    /// Renders `frames` interleaved frames at the mixer's rate and channel count (any thread).
    void Mix(float* out, int frames) { mixer_.Mix(out, frames); }
    AudioMixer& mixer() { return mixer_; }
    const AudioMixer& mixer() const { return mixer_; }

    VoiceId Play(const VoiceDesc& voice) override { return mixer_.Play(voice); }
    void Stop(VoiceId voice) override { mixer_.Stop(voice); }
    void StopAll() override { mixer_.StopAll(); }
    void SetVolume(VoiceId voice, float volume) override { mixer_.SetVolume(voice, volume); }
    void SetPitch(VoiceId voice, float pitch) override { mixer_.SetPitch(voice, pitch); }
    void SetPaused(VoiceId voice, bool paused) override { mixer_.SetPaused(voice, paused); }
    void SetPosition(VoiceId voice, const Vector3& position) override { mixer_.SetPosition(voice, position); }
    bool IsPlaying(VoiceId voice) const override { return mixer_.IsPlaying(voice); }
    bool Exists(VoiceId voice) const override { return mixer_.Exists(voice); }
    float Time(VoiceId voice) const override { return mixer_.Time(voice); }
    void SetTime(VoiceId voice, float seconds) override { mixer_.SetTime(voice, seconds); }
    void SetListener(bool present, const Vector3& position, const Quaternion& rotation) override {
        mixer_.SetListener(present, position, rotation);
    }
    void SetMasterVolume(float volume) override { mixer_.SetMasterVolume(volume); }

  protected:
    AudioMixer mixer_;
};

}  // namespace engine
