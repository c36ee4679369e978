#pragma once
// AudioOut: the SDL sound device. Its callback (on SDL's audio thread) pulls float samples from the
// runtime's mixer backend. Close the device (destroy this) before the backend goes away.

#include <string>

namespace engine {
class MixerAudioBackend;
}

namespace desktop {

class AudioOut {
  public:
    AudioOut() = default;
    ~AudioOut();
    AudioOut(const AudioOut&) = delete;
    AudioOut& operator=(const AudioOut&) = delete;

    /// Opens the default output device at the mixer's rate and channel count and starts it; false
    /// (with `error()`) when there is no usable device.
    bool Open(engine::MixerAudioBackend& backend);
    void Close();
    const std::string& error() const { return error_; }

  private:
    static void Callback(void* user, unsigned char* stream, int bytes);

    engine::MixerAudioBackend* backend_ = nullptr;
    unsigned device_ = 0;
    int channels_ = 2;
    std::string error_;
};

}  // namespace desktop
