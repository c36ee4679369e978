#pragma once
// AudioSource: plays clips from its object. One main clip (Play/Stop/Pause, optionally looping: music,
// engine hum) and any number of overlapping one-shots (PlayOneShot: effects, steps, shots). Fields are
// plain values read when a voice starts and pushed to the backend in the frame they change, so a fade
// is written as `source.volume -= speed * Time::deltaTime`; the volume applies to the one-shots still
// sounding too.
// Switching the source or its object off stops everything it plays.

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
  public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;  ///< 0..1
    float pitch = 1.0f;   ///< playback rate, 0.01..3
    bool loop = false;    ///< the main clip starts over when it ends
    /// Plays the main clip each time the source becomes enabled and active (templates whose object
    /// exists to make one sound, such as a blast).
    bool playOnAwake = false;
    /// Attenuated by distance from the listener and panned; otherwise heard at its volume anywhere.
    bool spatial = false;
    /// The volume group: the group's volume multiplies this source's volume.
    AudioMix mix = AudioMix::Effects;
    float minDistance = 1.0f;    ///< metres of full volume
    float maxDistance = 500.0f;  ///< metres where it falls silent

    /// Starts the main clip from the beginning (stopping the previous main voice). Ignored, with a
    /// warning, without a valid clip or while the source is not active and enabled.
    void Play();
    /// Stops the main clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    /// Plays `oneShot` once at volume × volumeScale, overlapping whatever the source plays already.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1.0f);

    /// True while the main clip or any one-shot sounds (false while paused).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    /// Seconds into the main clip.
    float time() const;
    void SetTime(float seconds);

    /// Plays `clip` once at `position` from a temporary spatial source ("One shot audio"), destroyed
    /// after the clip's length. Returns that source.
    static AudioSource& PlayClipAtPoint(const std::shared_ptr<const AudioClip>& clip, const Vector3& position,
                                        float volume = 1.0f);

    void Inspect(Inspector& out) const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioSystem;
    struct Shot {
        VoiceId voice;
        float scale;
    };
    /// What the voices were last given: volume (before a one-shot's scale), pitch, place, spatial.
    struct Pushed {
        float volume = 0.0f;
        float pitch = 0.0f;
        Vector3 at;
        bool spatial = false;
    };

    VoiceDesc Describe(const std::shared_ptr<const AudioClip>& c, float scale, bool oneShot) const;
    /// Pushes the fields that changed since the last push to the backend's voices (all of them after
    /// a voice started) and forgets voices that have ended. `group` is the volume of the source's mix.
    void Sync(AudioBackend& backend, float group);
    void ForgetVoices();

    VoiceId main_ = 0;
    std::vector<Shot> shots_;
    bool paused_ = false;
    bool started_ = false;   // a voice started since the last push
    bool sounding_ = false;  // in the audio system's list of sources to sync
    Pushed pushed_;
};

}  // namespace engine
