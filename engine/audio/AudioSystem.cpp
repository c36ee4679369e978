/*
 * Holds the backend and the lists of sources and listeners, and passes scene state to the backend.
 * The frame start advances the backend; the late stage sends the newest listener's placement, then
 * syncs the sources that have voices. Sources enter that list through NoteSounding and leave when
 * their voices end or they unregister. Construction sets a backend and SetBackend ignores null, so
 * the other methods use backend_ without a check.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Current() {
    return Runtime::Current().Get<AudioSystem>();
}

void AudioSystem::OnFrameBegin() {
    backend_->Update(Time::deltaTime, Time::unscaledDeltaTime);
}

void AudioSystem::OnFrameLate(float) {
    Sync();
}

void AudioSystem::Sync() {
    if (AudioListener* ear = listener()) {
        backend_->SetListener(true, ear->transform().position(), ear->transform().rotation());
    } else {
        backend_->SetListener(false, Vector3::zero, Quaternion::identity);
    }
    // The predicate syncs each source, then keeps it only if voices remain. The flag must match
    // membership, since NoteSounding and Unregister rely on it instead of searching.
    std::erase_if(sounding_, [&](AudioSource* source) {
        source->Sync(*backend_, mixVolume(source->mix));
        source->sounding_ = source->main_ || !source->shots_.empty();
        return !source->sounding_;
    });
}

void AudioSystem::NoteSounding(AudioSource& source) {
    if (!source.sounding_) {
        source.sounding_ = true;
        sounding_.push_back(&source);
    }
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) {
        return;
    }
    // Ids belong to the old backend and could name other voices in the new one.
    for (AudioSource* source : sources_) {
        source->ForgetVoices();
    }
    backend_ = std::move(backend);
    backend_->SetMasterVolume(master_);
}

NullAudioBackend* AudioSystem::recorder() {
    return dynamic_cast<NullAudioBackend*>(backend_.get());
}

void AudioSystem::SetMasterVolume(float volume) {
    master_ = Mathf::IsFinite(volume) ? Mathf::Clamp01(volume) : 1.0f;
    backend_->SetMasterVolume(master_);
}

// Not sent to the backend here: the next Sync multiplies it into the source volumes.
void AudioSystem::SetMixVolume(AudioMix mix, float volume) {
    const float v = Mathf::IsFinite(volume) ? Mathf::Clamp01(volume) : 1.0f;
    (mix == AudioMix::Music ? music_ : effects_) = v;
}

void AudioSystem::Register(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) {
        sources_.push_back(&source);
    }
}

void AudioSystem::Unregister(AudioSource& source) {
    std::erase(sources_, &source);
    if (source.sounding_) {
        std::erase(sounding_, &source);
        source.sounding_ = false;
    }
}

void AudioSystem::Register(AudioListener& ear) {
    // Removed first so that re-enabling moves it to the back: with A, B listed, A again gives B,
    // A.
    std::erase(listeners_, &ear);
    listeners_.push_back(&ear);
}

void AudioSystem::Unregister(AudioListener& ear) {
    std::erase(listeners_, &ear);
}

}  // namespace engine
