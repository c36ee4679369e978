/*
 * Turns a source's fields into backend voices and keeps them current. Play and PlayOneShot
 * describe a voice, store the id the backend returns and join the system's sounding list. While
 * the source is listed, AudioSystem calls its Sync, which drops ended voices and passes on changed
 * values. Stop and OnDisable silence the voices before forgetting their ids, because a forgotten
 * voice can no longer be reached from here.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
AudioBackend& Backend() {
    return AudioSystem::Current().backend();
}
}  // namespace

VoiceDesc AudioSource::Describe(const std::shared_ptr<const AudioClip>& c, float scale, bool oneShot) const {
    VoiceDesc d;
    d.clip = c;
    // The same product Sync pushes later, so the level does not jump on the first sync: 0.8 * 0.5
    // * 0.5 = 0.2.
    d.volume = Mathf::Clamp01(volume) * scale * AudioSystem::Current().mixVolume(mix);
    d.pitch = pitch;
    // A looping one-shot would not end by itself, and its entry in shots_ would stay until Stop.
    d.loop = !oneShot && loop;
    d.oneShot = oneShot;
    d.spatial = spatial;
    d.position = transform().position();
    d.minDistance = minDistance;
    d.maxDistance = maxDistance;
    return d;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '", gameObject().name, "': cannot play while disabled");
        return;
    }
    if (!clip || !clip->valid()) {
        Log::Warning("AudioSource on '", gameObject().name, "': no playable clip");
        return;
    }
    AudioBackend& backend = Backend();
    // The old voice is stopped first; once main_ is overwritten, nothing here could reach it.
    if (main_) {
        backend.Stop(main_);
    }
    main_ = backend.Play(Describe(clip, 1.0f, false));
    started_ = true;
    AudioSystem::Current().NoteSounding(*this);
    // Playing lifts a pause from the whole source, one-shots included.
    if (paused_) {
        UnPause();
    }
}

void AudioSource::Stop() {
    AudioBackend& backend = Backend();
    if (main_) {
        backend.Stop(main_);
    }
    for (const Shot& s : shots_) {
        backend.Stop(s.voice);
    }
    // The source stays in the sounding list until the next system sync finds it without voices.
    ForgetVoices();
}

void AudioSource::Pause() {
    AudioBackend& backend = Backend();
    if (main_) {
        backend.SetPaused(main_, true);
    }
    for (const Shot& s : shots_) {
        backend.SetPaused(s.voice, true);
    }
    paused_ = true;
}

void AudioSource::UnPause() {
    AudioBackend& backend = Backend();
    if (main_) {
        backend.SetPaused(main_, false);
    }
    for (const Shot& s : shots_) {
        backend.SetPaused(s.voice, false);
    }
    paused_ = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
    if (!isActiveAndEnabled() || !oneShot || !oneShot->valid()) {
        Log::Warning("AudioSource on '", gameObject().name,
                     "': one-shot ignored (disabled source or no playable clip)");
        return;
    }
    const float scale = Mathf::IsFinite(volumeScale) ? Mathf::Clamp01(volumeScale) : 0.0f;
    // Id 0 is taken as no voice started, so there is nothing to track.
    if (const VoiceId id = Backend().Play(Describe(oneShot, scale, true))) {
        shots_.push_back({id, scale});
        started_ = true;
        AudioSystem::Current().NoteSounding(*this);
    }
}

bool AudioSource::isPlaying() const {
    // Find may return null where Current would create the system, so asking has no side effect.
    auto* system = Runtime::Current().Find<AudioSystem>();
    if (!system) {
        return false;
    }
    AudioBackend& backend = system->backend();
    if (main_ && backend.IsPlaying(main_)) {
        return true;
    }
    return std::any_of(shots_.begin(), shots_.end(),
                       [&](const Shot& s) { return backend.IsPlaying(s.voice); });
}

float AudioSource::time() const {
    return main_ ? Backend().Time(main_) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (main_) {
        Backend().SetTime(main_, seconds);
    }
}

void AudioSource::Sync(AudioBackend& backend, float group) {
    // Exists rather than IsPlaying, so paused voices are kept and can be resumed.
    if (main_ && !backend.Exists(main_)) {
        main_ = 0;
    }
    std::erase_if(shots_, [&](const Shot& s) { return !backend.Exists(s.voice); });
    if (!main_ && shots_.empty()) {
        return;  // nothing sounding: no volume, pitch or place to pass on
    }
    // A voice starts with the source's values and keeps what it is given, so only changes need
    // passing on (a parked car's engine hum changes nothing).
    const float v = (Mathf::IsFinite(volume) ? Mathf::Clamp01(volume) : 0.0f) * group;
    // A non-spatial source reuses the last place, so its movement does not count as a change.
    const Vector3 at = spatial ? transform().position() : pushed_.at;
    // A new voice may differ from pushed_. If 0.5 was pushed last, Play starts at 1 and volume
    // then drops to 0.5 before this sync, comparing alone would find no change and leave the voice
    // at 1.
    const bool all = started_ || spatial != pushed_.spatial;
    const bool newVolume = all || v != pushed_.volume;
    const bool newPitch = all || !(pitch == pushed_.pitch);
    const bool moved = at.x != pushed_.at.x || at.y != pushed_.at.y || at.z != pushed_.at.z;
    const bool newPlace = spatial && (all || moved);
    if (!newVolume && !newPitch && !newPlace) {
        return;
    }
    pushed_ = {v, pitch, at, spatial};
    started_ = false;
    // One volume serves all voices: when v falls to 0.5, the main voice gets 0.5 and a shot with
    // scale 0.4 gets 0.2.
    auto push = [&](VoiceId id, float scale) {
        if (newVolume) {
            backend.SetVolume(id, v * scale);
        }
        if (newPitch) {
            backend.SetPitch(id, pitch);
        }
        if (newPlace) {
            backend.SetPosition(id, at);
        }
    };
    if (main_) {
        push(main_, 1.0f);
    }
    for (const Shot& s : shots_) {
        push(s.voice, s.scale);
    }
}

void AudioSource::ForgetVoices() {
    main_ = 0;
    shots_.clear();
    paused_ = false;
}

AudioSource& AudioSource::PlayClipAtPoint(const std::shared_ptr<const AudioClip>& c, const Vector3& position,
                                          float vol) {
    GameObject& object = GameObject::Create("One shot audio");
    object.transform().SetPosition(position);
    auto& source = object.AddComponent<AudioSource>();
    source.clip = c;
    source.volume = vol;
    source.spatial = true;
    if (source.isActiveAndEnabled()) {
        source.Play();
    } else {
        source.playOnAwake = true;  // created inside an object build: plays when the build wakes it
    }
    // Game-time delay; a near-frozen game still lets it go after roughly the clip's real length.
    const float length = c ? c->length() / Mathf::Clamp(source.pitch, 0.01f, 3.0f) : 0.0f;
    // The delay uses the time scale of this moment: a 2 second clip at scale 0.5 waits 1 game
    // second, about 2 real ones.
    Destroy(object, length * Mathf::Max(Time::timeScale, 0.01f));
    return source;
}

void AudioSource::OnEnable() {
    // Registered even while silent, so a backend change can clear its voice ids.
    AudioSystem::Current().Register(*this);
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    auto* system = Runtime::Current().Find<AudioSystem>();
    if (!system) {
        return;
    }
    if (main_) {
        system->backend().Stop(main_);
    }
    for (const Shot& s : shots_) {
        system->backend().Stop(s.voice);
    }
    ForgetVoices();
    // Removes the source from both lists, which hold plain pointers and must not keep a disabled
    // one.
    system->Unregister(*this);
}

void AudioSource::Inspect(Inspector& out) const {
    out.Field("clip", clip ? clip->name : std::string());
    out.Field("volume", volume);
    out.Field("loop", loop);
    out.Field("playing", isPlaying());
}

}  // namespace engine
