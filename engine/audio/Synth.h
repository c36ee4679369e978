#pragma once
// Synth: a tiny offline synthesiser that SynthRecipes uses to build clips. A clip is a sum of layers;
// each layer is an oscillator (or filtered noise) with a pitch sweep and an envelope. Noise comes from
// a seeded generator, so the same recipe and seed always give the same samples.

#include <cstdint>
#include <vector>

namespace engine {

struct SynthLayer {
    enum class Wave { Sine, Square, Saw, Triangle, Noise };

    Wave wave = Wave::Sine;
    float start = 0.0f;     ///< seconds from the clip start
    float duration = 0.1f;  ///< seconds
    /// Hz at the start and end (exponential sweep). For noise: the low-pass cut-off.
    float freqStart = 440.0f;
    float freqEnd = 440.0f;
    float amplitude = 0.5f;  ///< peak of the envelope, before the clip is normalised
    float attack = 0.005f;   ///< seconds of linear rise
    /// Seconds of the exponential fall after the attack (time to 1/e); 0 holds the level.
    float decay = 0.0f;
    float release = 0.01f;  ///< seconds of linear fade at the end of the layer
    /// Noise only: keep the part above the cut-off instead of below it.
    bool highPass = false;
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;  ///< fraction of the frequency, e.g. 0.02
    float tremoloHz = 0.0f;
    float tremoloDepth = 0.0f;  ///< 0..1
};

class Synth {
  public:
    /// A buffer of `seconds` at `sampleRate`. With `wrap`, layers running past the end continue at the
    /// start, so a loop has no seam.
    Synth(int sampleRate, float seconds, std::uint32_t seed, bool wrap = false);

    void Add(const SynthLayer& layer);
    /// Rounds off peaks with tanh(drive × x) / tanh(drive) (explosions, engine).
    void Saturate(float drive);
    /// Scales so that the largest sample magnitude is `peak` (0..1); a silent buffer stays silent.
    void Normalize(float peak);

    int sampleRate() const { return rate_; }
    const std::vector<float>& samples() const { return buffer_; }
    std::vector<float> Take() { return std::move(buffer_); }

    /// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz).
    static float NoteHz(float midiNote);

  private:
    float Noise();
    float Envelope(const SynthLayer& layer, float t) const;
    float Oscillator(SynthLayer::Wave wave, float phase);

    int rate_;
    bool wrap_;
    std::uint32_t state_;
    std::vector<float> buffer_;
};

}  // namespace engine
