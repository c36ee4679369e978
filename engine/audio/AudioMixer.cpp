/*
 * Keeps a table of voices and sums them into output frames. Play checks a clip and adds a voice
 * with its values brought into range, the setters change it by id, and Mix or Skip moves it
 * through its clip until it ends. Ended voices get id 0 inside the loop and are erased after it;
 * setters ignore an id that is gone. One mutex guards the voices, the listener and the master
 * volume.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// NaN and infinity become silence, since one bad gain would spoil the whole output sum.
float SafeVolume(float v) {
    return std::isfinite(v) ? Mathf::Clamp01(v) : 0.0f;
}
// The floor of 0.01 keeps voices moving forward, so a non-looping one reaches its end; a
// non-finite pitch plays at normal speed.
float SafePitch(float p) {
    return std::isfinite(p) ? Mathf::Clamp(p, 0.01f, 3.0f) : 1.0f;
}

// Clip sample at a fractional position, linearly interpolated; loops read across the seam.
float Sample(const AudioClip& clip, double position, bool loop) {
    // Needs 0 <= position < n, which Play, SetTime and Move keep for live voices. At 2.25, samples
    // 0.4 and 0.8 give 0.4 + 0.4 * 0.25 = 0.5.
    const int n = clip.sampleCount();
    const int i = static_cast<int>(position);
    const float frac = static_cast<float>(position - static_cast<double>(i));
    const float a = clip.samples[static_cast<size_t>(i)];
    const int next = i + 1 < n ? i + 1 : (loop ? 0 : i);
    return a + (clip.samples[static_cast<size_t>(next)] - a) * frac;
}

}  // namespace

AudioMixer::AudioMixer(MixerDef def) : def_(def) {
    def_.sampleRate = std::max(def_.sampleRate, 8000);
    def_.channels = def_.channels == 1 ? 1 : 2;
    def_.maxVoices = std::max(def_.maxVoices, 1);
    // Play makes room before it adds, so the table stays within this capacity and adding a voice
    // does not reallocate while the lock is held.
    voices_.reserve(static_cast<size_t>(def_.maxVoices) + 1);
}

// [SECTION] voice table

AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    // The caller holds mutex_, which is not recursive. The pointer is good only until the lock is
    // released, as erasing shifts the voices.
    for (Voice& v : voices_) {
        if (v.id == id) {
            return &v;
        }
    }
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
    for (const Voice& v : voices_) {
        if (v.id == id) {
            return &v;
        }
    }
    return nullptr;
}

VoiceId AudioMixer::Play(const VoiceDesc& desc) {
    // Checked before locking, so the first scan of a long clip does not keep Mix waiting.
    if (!desc.clip || !desc.clip->valid()) {
        return 0;
    }
    std::lock_guard lock(mutex_);
    if (static_cast<int>(voices_.size()) >= def_.maxVoices) {
        // Voices are in starting order, so the first one-shot found is the oldest. With none, the
        // oldest voice of any kind goes.
        auto oldest =
            std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.desc.oneShot; });
        voices_.erase(oldest != voices_.end() ? oldest : voices_.begin());
    }
    Voice v;
    v.id = nextId_++;
    v.desc = desc;
    v.desc.volume = SafeVolume(desc.volume);
    v.desc.pitch = SafePitch(desc.pitch);
    const double start =
        static_cast<double>(std::isfinite(desc.startTime) ? std::max(0.0f, desc.startTime) : 0.0f);
    // A start beyond the end lands on the last sample, so the index stays valid and the voice soon
    // ends or wraps.
    v.position = std::min(start * desc.clip->sampleRate, static_cast<double>(desc.clip->sampleCount() - 1));
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioMixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void AudioMixer::StopAll() {
    std::lock_guard lock(mutex_);
    voices_.clear();
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        v->desc.volume = SafeVolume(volume);
    }
}

void AudioMixer::SetPitch(VoiceId id, float pitch) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        v->desc.pitch = SafePitch(pitch);
    }
}

void AudioMixer::SetPaused(VoiceId id, bool paused) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        v->paused = paused;
    }
}

void AudioMixer::SetPosition(VoiceId id, const Vector3& position) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(id)) {
        v->desc.position = position;
    }
}

void AudioMixer::SetTime(VoiceId id, float seconds) {
    std::lock_guard lock(mutex_);
    Voice* v = Find(id);
    if (!v || !std::isfinite(seconds)) {
        return;
    }
    const double at = static_cast<double>(std::max(0.0f, seconds)) * v->desc.clip->sampleRate;
    v->position = std::min(at, static_cast<double>(v->desc.clip->sampleCount() - 1));
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    return v && !v->paused;
}

// Stays true for a paused voice, so callers can tell paused from ended, which IsPlaying alone
// cannot.
bool AudioMixer::Exists(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return Find(id) != nullptr;
}

float AudioMixer::Time(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(id);
    return v ? static_cast<float>(v->position / v->desc.clip->sampleRate) : 0.0f;
}

int AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

void AudioMixer::SetListener(bool present, const Vector3& position, const Quaternion& rotation) {
    std::lock_guard lock(mutex_);
    listenerPresent_ = present;
    listenerPosition_ = position;
    listenerRotation_ = rotation;
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    master_ = SafeVolume(volume);
}

// [SECTION] advancing and mixing

bool AudioMixer::Move(Voice& v, double samples) {
    const double n = static_cast<double>(v.desc.clip->sampleCount());
    v.position += samples;
    if (v.position < n) {
        return true;
    }
    if (!v.desc.loop) {
        return false;
    }
    // fmod also handles a step longer than the clip: with n = 100, 98 + 205 = 303 wraps to 3.
    v.position = std::fmod(v.position, n);
    return true;
}

void AudioMixer::RemoveEnded() {
    std::erase_if(voices_, [](const Voice& v) { return v.id == 0; });
}

void AudioMixer::Skip(float seconds) {
    if (!(seconds > 0.0f)) {
        return;
    }
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.paused) {
            continue;
        }
        if (!Move(v, static_cast<double>(seconds) * v.desc.clip->sampleRate *
                         static_cast<double>(v.desc.pitch))) {
            v.id = 0;
        }
    }
    RemoveEnded();
}

// Clamps the limits so that hi exceeds lo and the divisor stays positive. With limits 1 and 5,
// distance 2 gives (1 / 2) * (5 - 2) / (5 - 1) = 0.375.
float AudioMixer::Attenuation(float distance, float minDistance, float maxDistance) {
    const float lo = Mathf::Max(minDistance, 0.01f);
    const float hi = Mathf::Max(maxDistance, lo + 0.01f);
    if (distance <= lo) {
        return 1.0f;
    }
    if (distance >= hi) {
        return 0.0f;
    }
    // Inverse-distance fall-off, tapered so it reaches exactly zero at the far end.
    return (lo / distance) * (hi - distance) / (hi - lo);
}

void AudioMixer::Gains(const Voice& v, float& left, float& right) const {
    const float gain = v.desc.volume * master_;
    left = right = gain;
    if (!v.desc.spatial || !listenerPresent_) {
        return;
    }
    const Vector3 offset = v.desc.position - listenerPosition_;
    const float distance = offset.magnitude();
    const float g = gain * Attenuation(distance, v.desc.minDistance, v.desc.maxDistance);
    // Runs from -1 (left) to 1 (right); at 1 the gains become 0.3g left and g right. A source
    // almost at the listener has no usable direction and stays centred, which also avoids dividing
    // by zero.
    const float side =
        distance > 1e-4f ? Vector3::Dot(offset / distance, listenerRotation_ * Vector3::right) : 0.0f;
    // Sounds on one side keep full level there and lose up to 70 % on the other.
    left = g * (1.0f - 0.7f * Mathf::Max(side, 0.0f));
    right = g * (1.0f + 0.7f * Mathf::Min(side, 0.0f));
}

void AudioMixer::Mix(float* out, int frames) {
    if (!out || frames <= 0) {
        return;
    }
    const int channels = def_.channels;
    std::fill(out, out + static_cast<size_t>(frames) * static_cast<size_t>(channels), 0.0f);
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.paused) {
            continue;
        }
        float left = 0.0f, right = 0.0f;
        Gains(v, left, right);
        // Clip samples per output frame: a 22050 Hz clip in 44100 Hz output at pitch 1 moves 0.5.
        const double step = static_cast<double>(v.desc.clip->sampleRate) / def_.sampleRate *
                            static_cast<double>(v.desc.pitch);
        for (int f = 0; f < frames; ++f) {
            const float s = Sample(*v.desc.clip, v.position, v.desc.loop);
            float* frame = out + static_cast<size_t>(f) * static_cast<size_t>(channels);
            if (channels == 1) {
                frame[0] += s * 0.5f * (left + right);
            } else {
                frame[0] += s * left;
                frame[1] += s * right;
            }
            if (!Move(v, step)) {
                v.id = 0;
                break;
            }
        }
    }
    RemoveEnded();
    // Clamped after all voices are summed: two at 0.8 make 1.6, cut to 1.
    for (int i = 0; i < frames * channels; ++i) {
        out[i] = Mathf::Clamp(out[i], -1.0f, 1.0f);
    }
}

}  // namespace engine
