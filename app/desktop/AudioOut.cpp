/*
 * Plays the engine's mixer through an SDL audio device. Open asks for the mixer's own rate and
 * channel count, and from then on SDL's audio thread calls Callback, which has the backend fill
 * each buffer. Close ends this and can be called again without effect.
 */
#include "app/desktop/AudioOut.h"

#include <SDL.h>

#include "engine/audio/MixerAudioBackend.h"

namespace desktop {

AudioOut::~AudioOut() {
    Close();
}

bool AudioOut::Open(engine::MixerAudioBackend& backend) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = std::string("cannot start SDL audio: ") + SDL_GetError();
        return false;
    }
    const engine::MixerDef& def = backend.mixer().def();
    SDL_AudioSpec want{};
    want.freq = def.sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(def.channels);
    want.samples = 1024;  // about 23 ms at 44.1 kHz
    want.callback = &AudioOut::Callback;
    want.userdata = this;
    SDL_AudioSpec got{};
    // The callback reads both fields on another thread, so they are set before the device can
    // start.
    backend_ = &backend;
    channels_ = def.channels;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);  // SDL converts if the device differs
    if (device_ == 0) {
        error_ = std::string("no sound device: ") + SDL_GetError();
        backend_ = nullptr;
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioOut::Close() {
    if (device_ != 0) {
        // Waits for a running callback to finish, so backend_ can be cleared afterwards.
        SDL_CloseAudioDevice(device_);
    }
    device_ = 0;
    backend_ = nullptr;
}

void AudioOut::Callback(void* user, unsigned char* stream, int bytes) {
    auto* self = static_cast<AudioOut*>(user);
    // In stereo, 8192 bytes / 4 / 2 = 1024 frames.
    const int frames = bytes / static_cast<int>(sizeof(float)) / self->channels_;
    self->backend_->Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace desktop
