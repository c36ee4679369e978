#pragma once
// AudioSystem: the runtime service that owns the audio backend and keeps it in step with the scene.
// At the start of each frame it lets the backend advance (the recording backend moves its voices by
// the frame's time); after Update it pushes the volume, pitch and position of every enabled source
// that changed and the listener's placement, so changes made in Update (fades) are heard that frame.
// The default backend is the recording NullAudioBackend; the desktop replaces it with SetBackend.

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/RuntimeService.h"

namespace engine {

class AudioListener;
class AudioSource;
class NullAudioBackend;

class AudioSystem : public RuntimeService {
  public:
    AudioSystem();
    ~AudioSystem() override;

    /// The current runtime's audio system (created on first use).
    static AudioSystem& Current();

    /// After navigation and animation in the late stage.
    int Order() const override { return 200; }
    void OnFrameBegin() override;
    void OnFrameLate(float deltaTime) override;

    AudioBackend& backend() { return *backend_; }
    /// Replaces the backend. Voices of the old one are gone: sources read as stopped until played again.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    /// The recording backend when it is the one in use, else null.
    NullAudioBackend* recorder();

    /// Overall volume 0..1 (the player's setting).
    float masterVolume() const { return master_; }
    void SetMasterVolume(float volume);
    /// Volume 0..1 of a group (the player's music and effects settings); 1 at start.
    float mixVolume(AudioMix mix) const { return mix == AudioMix::Music ? music_ : effects_; }
    void SetMixVolume(AudioMix mix, float volume);

    /// The listener in use: the most recently enabled one; null when none.
    AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.back(); }
    /// Pushes sources and the listener to the backend now (normally done once per frame).
    void Sync();

    // Called by AudioSource / AudioListener in OnEnable and OnDisable.
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    /// Called by an AudioSource that started a voice: it is synced until its voices have ended.
    void NoteSounding(AudioSource& source);
    void Register(AudioListener& listener);
    void Unregister(AudioListener& listener);

  private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioSource*> sounding_;  // enabled sources with voices (most sources are silent)
    std::vector<AudioListener*> listeners_;
    float master_ = 1.0f;
    float music_ = 1.0f;
    float effects_ = 1.0f;
};

}  // namespace engine
