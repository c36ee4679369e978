#pragma once
// AudioMixer: the voice table behind both backends, and the software mixer a sound device calls.
// Voices play a clip from a position at a volume and pitch, looping or not; spatial voices are
// attenuated by their distance from the listener (full up to minDistance, falling as minDistance/d and
// reaching silence at maxDistance) and panned by the side they are on.
//
// Thread safety: every method locks, so the game thread may start and adjust voices while the device
// thread calls Mix. Mix never allocates.

#include <mutex>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

struct MixerDef {
    int sampleRate = 44100;  ///< output frames per second
    int channels = 2;        ///< 1 (mono) or 2 (interleaved left, right)
    int maxVoices = 64;      ///< beyond this the oldest one-shot is dropped to make room
};

class AudioMixer {
  public:
    explicit AudioMixer(MixerDef def = MixerDef{});

    const MixerDef& def() const { return def_; }

    VoiceId Play(const VoiceDesc& voice);
    void Stop(VoiceId id);
    void StopAll();
    void SetVolume(VoiceId id, float volume);
    void SetPitch(VoiceId id, float pitch);
    void SetPaused(VoiceId id, bool paused);
    void SetPosition(VoiceId id, const Vector3& position);
    void SetTime(VoiceId id, float seconds);
    bool IsPlaying(VoiceId id) const;
    bool Exists(VoiceId id) const;
    float Time(VoiceId id) const;
    int voiceCount() const;
    void SetListener(bool present, const Vector3& position, const Quaternion& rotation);
    void SetMasterVolume(float volume);

    /// Renders `frames` output frames (frames × channels floats, overwritten) and advances every voice
    /// by frames / sampleRate seconds. Voices that end are removed.
    void Mix(float* out, int frames);
    /// Advances every voice by `seconds` without rendering (the recording backend's clock).
    void Skip(float seconds);

    /// Distance gain of a spatial voice, 0..1.
    static float Attenuation(float distance, float minDistance, float maxDistance);

  private:
    struct Voice {
        VoiceId id = 0;
        VoiceDesc desc;
        double position = 0.0;  // in clip samples
        bool paused = false;
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    void Gains(const Voice& v, float& left, float& right) const;
    /// Moves `v` on by `samples` clip samples; false when a non-looping voice has ended.
    static bool Move(Voice& v, double samples);
    void RemoveEnded();

    MixerDef def_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    bool listenerPresent_ = false;
    Vector3 listenerPosition_ = Vector3::zero;
    Quaternion listenerRotation_ = Quaternion::identity;
    float master_ = 1.0f;
};

}  // namespace engine
