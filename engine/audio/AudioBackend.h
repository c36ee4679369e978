#pragma once
// AudioBackend: where voices sound. The AudioSystem owns one; sources start, stop and adjust voices
// through it. Backends: NullAudioBackend (headless, records what plays; the default) and
// MixerAudioBackend (mixes voices into a sample buffer a sound device pulls from; the desktop's SDL
// output wraps it). Mixing, attenuation and panning are the backend's business.

#include <cstdint>
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class AudioClip;

/// The two volume groups the player sets apart: music, and every other sound.
enum class AudioMix { Effects = 0, Music = 1 };

/// Names a voice of one backend; 0 is "no voice". Ids are never reused within a backend.
using VoiceId = std::uint32_t;

/// Everything a backend needs to start a voice.
struct VoiceDesc {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;  ///< 0..1, the final volume before distance attenuation
    float pitch = 1.0f;   ///< playback rate, 0.01..3
    bool loop = false;
    bool oneShot = false;    ///< started by PlayOneShot (overlaps the source's other voices)
    float startTime = 0.0f;  ///< seconds into the clip
    bool spatial = false;    ///< attenuated and panned by the listener's distance and side
    Vector3 position = Vector3::zero;
    float minDistance = 1.0f;    ///< metres; full volume up to here
    float maxDistance = 500.0f;  ///< metres; silent from here
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    /// Starts a voice; returns 0 when it cannot play (no clip, an invalid clip).
    virtual VoiceId Play(const VoiceDesc& voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void StopAll() = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetPosition(VoiceId voice, const Vector3& position) = 0;
    /// True from Play until the voice is stopped or its (non-looping) clip has ended; false while
    /// paused.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    /// Whether the voice exists (playing or paused).
    virtual bool Exists(VoiceId voice) const = 0;
    /// Seconds into the clip (0 for unknown voices).
    virtual float Time(VoiceId voice) const = 0;
    virtual void SetTime(VoiceId voice, float seconds) = 0;
    /// The ear for spatial voices; without one, spatial voices play unattenuated.
    virtual void SetListener(bool present, const Vector3& position, const Quaternion& rotation) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    /// Called at the start of every frame with the frame's game and real seconds. Backends that are
    /// not driven by a device advance their voices here.
    virtual void Update(float /*gameSeconds*/, float /*realSeconds*/) {}
};

}  // namespace engine
