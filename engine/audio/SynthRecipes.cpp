/*
 * Turns sound names into finished clips. A table gives each name its rate, length, loop flag, peak
 * and saturation, with a function that adds layers to a Synth; songs keep their notes in a
 * separate map under the same names. Generate looks up the recipe, sizes the buffer, adds the
 * layers, shapes the sum and moves the samples into an AudioClip. Get puts a locked cache in front
 * of Generate, and RegisterAll offers Get's clips to Resources under "Audio/" plus the name.
 */
#include "engine/audio/SynthRecipes.h"

// Index: [SECTION] layer shorthands, [SECTION] effects, [SECTION] jingles, [SECTION] music,
// [SECTION] the table, [SECTION] generation and cache.

#include <array>
#include <functional>
#include <map>
#include <mutex>

#include "engine/audio/Synth.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {

using Wave = SynthLayer::Wave;
using Layers = std::vector<SynthLayer>;

// [SECTION] layer shorthands

/// An oscillator sweeping f0 -> f1 Hz from `start` for `dur` seconds.
SynthLayer Tone(Wave wave, float start, float dur, float f0, float f1, float amp, float attack, float decay,
                float release = 0.01f) {
    // Fields not set here keep SynthLayer's defaults, so a plain tone has no vibrato or tremolo
    // and is not high-passed.
    SynthLayer l;
    l.wave = wave;
    l.start = start;
    l.duration = dur;
    l.freqStart = f0;
    l.freqEnd = f1;
    l.amplitude = amp;
    l.attack = attack;
    l.decay = decay;
    l.release = release;
    return l;
}

/// Noise low-passed at a cut-off sweeping c0 -> c1 Hz (or high-passed).
SynthLayer Hiss(float start, float dur, float c0, float c1, float amp, float attack, float decay,
                bool high = false, float release = 0.02f) {
    // A noise layer reads its frequency fields as the filter cut-off, which is why Tone can fill
    // in the sweep unchanged.
    SynthLayer l = Tone(Wave::Noise, start, dur, c0, c1, amp, attack, decay, release);
    l.highPass = high;
    return l;
}

SynthLayer Wobble(SynthLayer l, float vibratoHz, float vibratoDepth, float tremoloHz = 0.0f,
                  float tremoloDepth = 0.0f) {
    l.vibratoHz = vibratoHz;
    l.vibratoDepth = vibratoDepth;
    l.tremoloHz = tremoloHz;
    l.tremoloDepth = tremoloDepth;
    return l;
}

void AddAll(Synth& s, const Layers& layers) {
    for (const SynthLayer& l : layers) {
        s.Add(l);
    }
}

// [SECTION] effects
// A gunshot: a bright crack, a noisy body whose cut-off falls, and a low thump.
struct ShotShape {
    float crack;      // seconds of the crack
    float bodyCut;    // Hz at the start of the body
    float bodyDecay;  // seconds
    float thumpHz;
    float thumpDecay;
    float tail;  // seconds of a quiet echo tail (0: none)
};

// The body and the thump last five times their decay, by which point the exponential is down to
// about 0.7% and the cut is hard to hear. For the shotgun, a body decay of 0.13 gives a 0.65 s
// body, and the 0.5 s tail runs from 0.05 to 0.55 s, inside the 0.8 s clip.
Layers Shot(const ShotShape& s) {
    Layers l = {
        Hiss(0.0f, s.crack, 4000.0f, 4000.0f, 1.0f, 0.0005f, s.crack * 0.4f, true),
        Hiss(0.0f, s.bodyDecay * 5.0f, s.bodyCut, 300.0f, 0.9f, 0.001f, s.bodyDecay),
        Tone(Wave::Sine, 0.0f, s.thumpDecay * 5.0f, s.thumpHz, s.thumpHz * 0.35f, 0.8f, 0.001f, s.thumpDecay),
    };
    if (s.tail > 0.0f) {
        l.push_back(Hiss(0.05f, s.tail, 1200.0f, 150.0f, 0.25f, 0.03f, s.tail * 0.35f));
    }
    return l;
}

// An explosion: a crack, a roar whose cut-off falls, a sub-bass drop and a rumble.
Layers Blast(float size) {
    // The size stretches the lengths and decays of all layers but the crack; the pitches stay put.
    // At 1.25 the roar lasts 1.5 s and the rumble ends at 1.925 s, just inside blast_rocket's 2 s.
    // A larger size needs a longer clip, because Synth drops samples past the end of a buffer that
    // does not wrap.
    return {
        Hiss(0.0f, 0.04f, 5000.0f, 5000.0f, 0.8f, 0.0005f, 0.015f, true),
        Hiss(0.0f, 1.2f * size, 3500.0f, 120.0f, 1.0f, 0.002f, 0.3f * size),
        Tone(Wave::Sine, 0.0f, 0.9f * size, 70.0f, 24.0f, 1.0f, 0.003f, 0.28f * size),
        Hiss(0.05f, 1.5f * size, 220.0f, 80.0f, 0.45f, 0.08f, 0.6f * size),
    };
}

// A whoosh made by the envelope alone: decay 0 holds the level between a slow rise and a slow
// fade. With dur 0.24 the noise rises for 0.108 s, holds until 0.12 s and fades over the remaining
// half, while the cut-off sweeps from cutLow to cutHigh.
Layers Swing(float cutLow, float cutHigh, float dur) {
    return {Hiss(0.0f, dur, cutLow, cutHigh, 0.7f, dur * 0.45f, 0.0f, false, dur * 0.5f)};
}

// Both layers run for five of their own time constants: the low tone decays at 0.8 of the noise's
// decay and so needs only four times it. A decay of 0.03 gives 0.15 s of noise over 0.12 s of
// tone.
Layers Step(float cut, float decay) {
    return {
        Hiss(0.0f, decay * 5.0f, cut, cut * 0.35f, 0.8f, 0.001f, decay),
        Tone(Wave::Sine, 0.0f, decay * 4.0f, 95.0f, 55.0f, 0.45f, 0.001f, decay * 0.8f),
    };
}

// [SECTION] jingles

struct Note {
    float step;    // start, in steps
    float length;  // in steps
    float midi;
};

/// Notes of one voice at `stepSeconds` per step; each note plucks and fades.
void Melody(Synth& s, Wave wave, float stepSeconds, std::initializer_list<Note> notes, float amp,
            float decay) {
    // Notes are independent layers, so entries with the same step sound as a chord and a long note
    // can overlap the next. With 0.08 s steps, {1.5, 2, 76} starts at 0.12 s and lasts 0.16 s.
    for (const Note& n : notes) {
        const float hz = Synth::NoteHz(n.midi);
        s.Add(Tone(wave, n.step * stepSeconds, n.length * stepSeconds, hz, hz, amp, 0.004f, decay, 0.03f));
    }
}

void Fanfare(Synth& s, bool longForm) {
    // The step length has to suit the clip lengths in the table: the long form runs 27 steps, 2.97
    // s of its 3.2 s, and the short one 9 steps, 0.99 s of its 1.2 s.
    const float st = 0.11f;
    if (longForm) {
        Melody(s, Wave::Square, st,
               {{0, 1, 72},
                {1, 1, 72},
                {2, 1, 72},
                {3, 3, 72},
                {6, 3, 68},
                {9, 3, 70},
                {12, 2, 72},
                {14, 1, 70},
                {15, 12, 72}},
               0.3f, 0.5f);
        Melody(s, Wave::Triangle, st, {{0, 6, 48}, {6, 3, 44}, {9, 3, 46}, {12, 15, 48}}, 0.5f, 0.0f);
        // Adds 76 and 79 to the lead's final 72, so the last held note swells into a major chord.
        Melody(s, Wave::Triangle, st, {{15, 12, 76}, {15, 12, 79}}, 0.18f, 0.8f);
    } else {
        Melody(s, Wave::Square, st, {{0, 1, 72}, {1, 1, 76}, {2, 1, 79}, {3, 6, 84}}, 0.3f, 0.35f);
        Melody(s, Wave::Triangle, st, {{0, 9, 48}, {3, 6, 64}, {3, 6, 67}}, 0.35f, 0.6f);
    }
}

// [SECTION] music
// A loop of `bars` bars of 16 steps: a chord pad, a bass line, drums and an arpeggio. Pattern strings
// have 16 characters per bar (repeated every bar); '.' is a rest. Bass and arpeggio digits pick chord
// tones: 0 root, 1 third, 2 fifth, 3 octave (bass: 5 fifth, 8 octave below the root's next octave).
struct Song {
    float bpm;
    int bars;
    std::array<int, 4> roots;   // MIDI note of each bar's root (bass octave)
    std::array<bool, 4> minor;  // minor or major triad
    // BuildSong reads characters 0 to 15 of each pattern, so every string needs at least 16.
    // Characters past the sixteenth would be ignored.
    const char* bass;
    const char* kick;
    const char* snare;
    const char* hat;
    const char* arp;
    Wave lead;
};

// A name here also needs a row in Table, because Generate looks there first for the rate, peak and
// loop flag. The string_view keys point at string literals, which live as long as the program.
const std::map<std::string_view, Song>& Songs() {
    static const std::map<std::string_view, Song> songs = {
        {"ordinal_A",
         {104.0f,
          4,
          {48, 45, 41, 43},
          {false, true, false, false},
          "0...0.5.0...5.8.",
          "x.......x.x.....",
          "....x.......x...",
          "..x...x...x...x.",
          "0.1.2.3.2.1.0...",
          Wave::Triangle}},
        {"battle",
         {140.0f,
          4,
          {45, 45, 41, 43},
          {true, true, false, false},
          "0.00.0.00.0.5.8.",
          "x...x...x...x.x.",
          "....x.......x..x",
          "x.x.x.x.x.x.x.x.",
          "0..2..3..2..1...",
          Wave::Square}},
        {"nonBattle",
         {88.0f,
          4,
          {50, 46, 48, 45},
          {true, false, false, true},
          "0.......5.......",
          "x.........x.....",
          "........x.......",
          "....x.......x...",
          "0...2...3...2...",
          Wave::Sine}},
        {"Star",
         {152.0f,
          4,
          {40, 48, 50, 47},
          {true, false, false, false},
          "0.08.0.80.08.58.",
          "x..x..x.x..x..x.",
          "....x.......x.xx",
          "xxxxxxxxxxxxxxxx",
          "3.2.3.2.1.2.1.0.",
          Wave::Square}},
    };
    return songs;
}

constexpr int kStepsPerBar = 16;

// A step is a quarter of a beat, 60 / bpm / 4 = 15 / bpm seconds, rounded to whole samples so that
// each step has the same length. At 22050 Hz, 104 bpm gives 3180.3, rounded to 3180, and 140 bpm
// gives 2362.5, rounded to 2363.
int StepSamples(const Song& song, int rate) {
    return static_cast<int>(std::lround(static_cast<double>(rate) * 15.0 / static_cast<double>(song.bpm)));
}

// Multiplies the rounded step, so the loop holds a whole number of steps: four bars at 104 bpm are
// 3180 * 64 = 203520 samples, about 9.23 s.
float SongSeconds(const Song& song, int rate) {
    return static_cast<float>(StepSamples(song, rate) * kStepsPerBar * song.bars) / static_cast<float>(rate);
}

// Returns a MIDI note in the bass octave; callers add 12 or 24 to move it up. Digits 2 and 5 mean
// the same tone, as do 3 and 8, and any other character falls back to the root. In bar 1 of
// ordinal_A, root 45 and minor, '1' gives 48, '2' gives 52 and '3' gives 57.
float ChordTone(const Song& song, int bar, char digit) {
    const int root = song.roots[static_cast<size_t>(bar % 4)];
    const int third = song.minor[static_cast<size_t>(bar % 4)] ? 3 : 4;
    switch (digit) {
        case '1':
            return static_cast<float>(root + third);
        case '2':
        case '5':
            return static_cast<float>(root + 7);
        case '3':
        case '8':
            return static_cast<float>(root + 12);
        default:
            return static_cast<float>(root);
    }
}

// Each hit is a few short layers starting together: the kick is a sine falling from 115 to 42 Hz
// with a 12 ms click on top, the snare is noise over a short tone. Any kind other than 'k' or 's'
// plays the hat.
void Drum(Synth& s, char kind, float at) {
    if (kind == 'k') {
        s.Add(Tone(Wave::Sine, at, 0.25f, 115.0f, 42.0f, 0.9f, 0.001f, 0.07f));
        s.Add(Hiss(at, 0.012f, 3000.0f, 3000.0f, 0.3f, 0.0005f, 0.004f, true));
    } else if (kind == 's') {
        s.Add(Hiss(at, 0.18f, 6000.0f, 3000.0f, 0.45f, 0.001f, 0.05f));
        s.Add(Tone(Wave::Triangle, at, 0.08f, 200.0f, 160.0f, 0.3f, 0.001f, 0.03f));
    } else {
        s.Add(Hiss(at, 0.045f, 7000.0f, 7000.0f, 0.22f, 0.0005f, 0.012f, true));
    }
}

void BuildSong(Synth& s, const Song& song) {
    // Uses the same rounded step as SongSeconds, so the last step ends where the buffer does.
    // Taking 15 / bpm directly would drift: at 140 bpm the half sample per step adds up to 32
    // samples over 64 steps.
    const float step =
        static_cast<float>(StepSamples(song, s.sampleRate())) / static_cast<float>(s.sampleRate());
    for (int bar = 0; bar < song.bars; ++bar) {
        const float barStart = static_cast<float>(bar * kStepsPerBar) * step;
        for (const char tone : {'0', '1', '2'}) {
            // The pad sits an octave above the bass: root 48 with a major third gives MIDI 60, 64
            // and 67.
            const float hz = Synth::NoteHz(ChordTone(song, bar, tone) + 12.0f);
            // Attack and release both lie inside the bar, so the chord starts and ends near
            // silence and the change at the bar line does not click.
            s.Add(Tone(Wave::Triangle, barStart, step * kStepsPerBar, hz, hz, 0.11f, 0.06f, 0.0f, 0.12f));
        }
        for (int i = 0; i < kStepsPerBar; ++i) {
            const float at = barStart + static_cast<float>(i) * step;
            if (const char b = song.bass[i]; b != '.') {
                const float hz = Synth::NoteHz(ChordTone(song, bar, b));
                // A bass note lasts 1.8 steps and so rings into the next one. The quiet square
                // below doubles the same pitch to add upper harmonics, and stops a little earlier.
                s.Add(Tone(Wave::Triangle, at, step * 1.8f, hz, hz, 0.45f, 0.004f, step * 1.2f, 0.02f));
                s.Add(Tone(Wave::Square, at, step * 1.5f, hz, hz, 0.08f, 0.004f, step * 0.8f, 0.02f));
            }
            if (song.kick[i] == 'x') {
                Drum(s, 'k', at);
            }
            // Hits late in the last bar depend on the wrapping buffer: battle has a snare on step
            // 15 that lasts 0.18 s while a step is about 0.107 s, so its tail continues at the
            // loop's start.
            if (song.snare[i] == 'x') {
                Drum(s, 's', at);
            }
            if (song.hat[i] == 'x') {
                Drum(s, 'h', at);
            }
            if (const char a = song.arp[i]; a != '.') {
                // Two octaves above the bass root, which keeps the arpeggio clear of the pad's
                // register for most tones; its 0.9-step notes end before the next step begins.
                const float hz = Synth::NoteHz(ChordTone(song, bar, a) + 24.0f);
                s.Add(Tone(song.lead, at, step * 0.9f, hz, hz, 0.16f, 0.003f, step * 0.7f, 0.02f));
            }
        }
    }
}

// [SECTION] the table

struct Recipe {
    std::string_view name;
    int rate;
    float seconds;  // 0: from the song
    bool loop;
    float peak;   // normalised peak, 0..1
    float drive;  // saturation, 0 for none
    // Left empty for music, where Generate calls BuildSong instead. Calling an empty std::function
    // throws, so a row without a builder must have an entry in Songs.
    std::function<void(Synth&)> build;
};

// The list is moved into the returned function, which therefore owns its layers and can run again
// for each Generate call.
std::function<void(Synth&)> With(Layers layers) {
    return [layers = std::move(layers)](Synth& s) { AddAll(s, layers); };
}

std::function<void(Synth&)> Tune(Wave wave, float stepSeconds, const std::vector<Note>& notes, float amp,
                                 float decay) {
    // Captures by copy because the notes argument is usually a temporary that is gone by the time
    // the function runs. Melody takes an initializer_list, which cannot be made from a vector, so
    // the notes are passed one at a time.
    return [=](Synth& s) {
        for (const Note& n : notes) {
            Melody(s, wave, stepSeconds, {n}, amp, decay);
        }
    };
}

const std::vector<Recipe>& Table() {
    // Built once, on the first call, and constant afterwards, so pointers to its rows stay valid.
    // For rows that are not music, the length must cover the last layer, since a clip that does
    // not loop cuts off whatever runs over.
    static const std::vector<Recipe> table = {
        // Shots per weapon.
        {"pistol", 44100, 0.45f, false, 0.9f, 0.0f, With(Shot({0.03f, 2600.0f, 0.05f, 160.0f, 0.04f, 0.0f}))},
        {"rifle", 44100, 0.5f, false, 0.9f, 0.0f, With(Shot({0.035f, 4200.0f, 0.07f, 120.0f, 0.05f, 0.3f}))},
        {"shotgun", 44100, 0.8f, false, 0.95f, 1.5f, With(Shot({0.04f, 1800.0f, 0.13f, 90.0f, 0.09f, 0.5f}))},
        {"sniper", 44100, 1.2f, false, 0.95f, 1.2f, With(Shot({0.05f, 5000.0f, 0.09f, 80.0f, 0.08f, 1.0f}))},
        {"smg", 44100, 0.25f, false, 0.85f, 0.0f, With(Shot({0.02f, 3000.0f, 0.035f, 200.0f, 0.025f, 0.0f}))},
        {"rocket_launch", 22050, 1.1f, false, 0.9f, 0.0f,
         With({Tone(Wave::Sine, 0.0f, 0.3f, 80.0f, 40.0f, 0.8f, 0.001f, 0.08f),
               Hiss(0.0f, 1.05f, 300.0f, 3500.0f, 0.9f, 0.06f, 0.45f),
               Tone(Wave::Saw, 0.02f, 0.8f, 90.0f, 160.0f, 0.15f, 0.05f, 0.3f)})},
        // Blasts.
        {"blast_grenade", 22050, 1.6f, false, 0.95f, 2.0f, With(Blast(1.0f))},
        {"blast_rocket", 22050, 2.0f, false, 0.95f, 2.2f, With(Blast(1.25f))},
        {"blast_c4", 22050, 2.4f, false, 1.0f, 2.5f,
         [](Synth& s) {
             AddAll(s, Blast(1.4f));
             // A second, smaller blast follows 0.09 s later at 60% amplitude, giving a double hit.
             // The loop variable is a copy, so each layer can be shifted before it is added; all
             // of them still end within the 2.4 s clip.
             for (SynthLayer l : Blast(0.9f)) {
                 l.start += 0.09f;
                 l.amplitude *= 0.6f;
                 s.Add(l);
             }
         }},
        // Melee.
        {"punch_swing", 22050, 0.26f, false, 0.7f, 0.0f, With(Swing(500.0f, 2400.0f, 0.24f))},
        {"punch_hit", 22050, 0.22f, false, 0.9f, 1.0f,
         With({Tone(Wave::Sine, 0.0f, 0.2f, 180.0f, 60.0f, 1.0f, 0.001f, 0.045f),
               Hiss(0.0f, 0.1f, 1500.0f, 500.0f, 0.6f, 0.001f, 0.02f)})},
        {"bat_swing", 22050, 0.38f, false, 0.7f, 0.0f, With(Swing(300.0f, 1600.0f, 0.36f))},
        {"bat_hit", 22050, 0.4f, false, 0.9f, 0.8f,
         With({Tone(Wave::Sine, 0.0f, 0.35f, 420.0f, 300.0f, 0.7f, 0.001f, 0.06f),
               Tone(Wave::Triangle, 0.0f, 0.15f, 900.0f, 850.0f, 0.35f, 0.001f, 0.03f),
               Hiss(0.0f, 0.05f, 4000.0f, 4000.0f, 0.5f, 0.0005f, 0.01f, true),
               Tone(Wave::Sine, 0.0f, 0.25f, 130.0f, 60.0f, 0.6f, 0.001f, 0.05f)})},
        // Footsteps.
        {"step_walk", 22050, 0.16f, false, 0.6f, 0.0f, With(Step(900.0f, 0.03f))},
        {"step_run", 22050, 0.15f, false, 0.75f, 0.0f, With(Step(1500.0f, 0.025f))},
        {"noBullet", 22050, 0.1f, false, 0.7f, 0.0f,
         With({Hiss(0.0f, 0.02f, 5000.0f, 5000.0f, 1.0f, 0.0005f, 0.004f, true),
               Tone(Wave::Square, 0.0f, 0.02f, 2500.0f, 2400.0f, 0.3f, 0.0005f, 0.005f),
               Hiss(0.04f, 0.02f, 4000.0f, 4000.0f, 0.7f, 0.0005f, 0.004f, true)})},
        // Effect catalogue.
        {"getItem", 22050, 0.4f, false, 0.8f, 0.0f, Tune(Wave::Triangle, 0.07f, {{0, 1.5f, 81}, {1.5f, 4, 88}}, 0.6f, 0.12f)},
        {"register", 22050, 0.9f, false, 0.85f, 0.0f,
         With({Hiss(0.0f, 0.03f, 3000.0f, 3000.0f, 0.8f, 0.0005f, 0.008f, true),
               Tone(Wave::Square, 0.03f, 0.04f, 600.0f, 500.0f, 0.3f, 0.001f, 0.01f),
               Tone(Wave::Sine, 0.08f, 0.8f, 1568.0f, 1568.0f, 0.5f, 0.002f, 0.25f),
               Tone(Wave::Sine, 0.08f, 0.8f, 2093.0f, 2093.0f, 0.35f, 0.002f, 0.2f),
               Tone(Wave::Sine, 0.08f, 0.6f, 3136.0f, 3136.0f, 0.2f, 0.002f, 0.12f)})},
        {"recover", 22050, 1.0f, false, 0.8f, 0.0f,
         Tune(Wave::Triangle, 0.08f, {{0, 2, 72}, {1.5f, 2, 76}, {3, 2, 79}, {4.5f, 6, 84}, {4.5f, 6, 91}}, 0.45f, 0.25f)},
        {"smallRecover", 22050, 0.5f, false, 0.7f, 0.0f, Tune(Wave::Triangle, 0.07f, {{0, 2, 79}, {1.5f, 4, 84}}, 0.45f, 0.15f)},
        {"poison", 22050, 1.0f, false, 0.75f, 0.0f,
         With({Wobble(Tone(Wave::Square, 0.0f, 0.95f, 420.0f, 130.0f, 0.35f, 0.01f, 0.4f, 0.1f), 7.0f, 0.06f),
               Wobble(Tone(Wave::Saw, 0.0f, 0.9f, 300.0f, 95.0f, 0.2f, 0.01f, 0.4f, 0.1f), 5.0f, 0.05f)})},
        {"sleep", 22050, 1.8f, false, 0.7f, 0.0f,
         Tune(Wave::Sine, 0.2f, {{0, 3, 79}, {2, 3, 76}, {4, 5, 72}, {4, 5, 67}}, 0.45f, 0.45f)},
        {"clear_long", 22050, 3.2f, false, 0.85f, 0.0f, [](Synth& s) { Fanfare(s, true); }},
        {"clear_short", 22050, 1.2f, false, 0.85f, 0.0f, [](Synth& s) { Fanfare(s, false); }},
        {"doubleReward", 22050, 1.0f, false, 0.8f, 0.0f,
         Tune(Wave::Square, 0.07f, {{0, 1, 83}, {1, 3, 88}, {5, 1, 83}, {6, 6, 88}, {6, 6, 95}}, 0.3f, 0.15f)},
        {"slowMotion", 22050, 1.4f, false, 0.9f, 1.5f,
         With({Tone(Wave::Sine, 0.0f, 1.35f, 300.0f, 35.0f, 1.0f, 0.002f, 0.45f),
               Hiss(0.0f, 1.3f, 900.0f, 90.0f, 0.6f, 0.002f, 0.4f),
               Hiss(0.0f, 0.05f, 5000.0f, 5000.0f, 0.5f, 0.0005f, 0.02f, true)})},
        {"gameOver", 22050, 2.6f, false, 0.8f, 0.0f,
         [](Synth& s) {
             // The lead falls by semitones, 67, 66, 65, 64, and holds the last; the bass has decay
             // 0 and so keeps its level under it. Both voices end at step 10, 2.5 s into the 2.6 s
             // clip.
             Melody(s, Wave::Square, 0.25f, {{0, 2, 67}, {2, 2, 66}, {4, 2, 65}, {6, 4, 64}}, 0.25f, 0.6f);
             Melody(s, Wave::Triangle, 0.25f, {{0, 4, 43}, {4, 6, 40}}, 0.5f, 0.0f);
         }},
        {"Star_Increase", 22050, 0.6f, false, 0.5f, 0.0f,
         With({Tone(Wave::Square, 0.0f, 0.25f, 600.0f, 1200.0f, 0.3f, 0.005f, 0.0f, 0.03f),
               Tone(Wave::Square, 0.28f, 0.3f, 700.0f, 1400.0f, 0.3f, 0.005f, 0.0f, 0.06f)})},
        {"Star_Decrease", 22050, 0.6f, false, 0.5f, 0.0f,
         With({Tone(Wave::Square, 0.0f, 0.25f, 1200.0f, 600.0f, 0.3f, 0.005f, 0.0f, 0.03f),
               Tone(Wave::Square, 0.28f, 0.3f, 1000.0f, 500.0f, 0.3f, 0.005f, 0.0f, 0.06f)})},
        {"Star_Finish", 22050, 1.1f, false, 0.8f, 0.0f,
         Tune(Wave::Triangle, 0.09f, {{0, 2, 79}, {2, 2, 76}, {4, 2, 72}, {6, 6, 72}, {6, 6, 76}, {6, 6, 79}}, 0.4f, 0.3f)},
        {"Star_Record", 22050, 1.2f, false, 0.85f, 0.0f,
         [](Synth& s) {
             s.Add(Tone(Wave::Square, 0.0f, 0.35f, 600.0f, 1500.0f, 0.25f, 0.005f, 0.0f, 0.04f));
             // Starts at step 5, 0.4 s, just after the 0.35 s sweep has faded, and ends at step
             // 14, 1.12 s, with two notes together.
             Melody(s, Wave::Triangle, 0.08f, {{5, 2, 84}, {7, 2, 88}, {9, 5, 91}, {9, 5, 96}}, 0.4f, 0.2f);
         }},
        {"EnemyAppear", 22050, 0.9f, false, 0.8f, 0.0f,
         With({Tone(Wave::Square, 0.0f, 0.3f, 220.0f, 220.0f, 0.4f, 0.005f, 0.2f, 0.05f),
               Tone(Wave::Square, 0.0f, 0.3f, 311.1f, 311.1f, 0.3f, 0.005f, 0.2f, 0.05f),
               Tone(Wave::Square, 0.35f, 0.5f, 207.7f, 207.7f, 0.4f, 0.005f, 0.25f, 0.1f),
               Tone(Wave::Square, 0.35f, 0.5f, 293.7f, 293.7f, 0.3f, 0.005f, 0.25f, 0.1f)})},
        {"putC4", 22050, 0.45f, false, 0.75f, 0.0f,
         With({Hiss(0.0f, 0.05f, 2500.0f, 2500.0f, 0.9f, 0.0005f, 0.01f, true),
               Tone(Wave::Sine, 0.0f, 0.08f, 140.0f, 90.0f, 0.6f, 0.001f, 0.02f),
               Tone(Wave::Square, 0.18f, 0.06f, 1800.0f, 1800.0f, 0.25f, 0.002f, 0.0f),
               Tone(Wave::Square, 0.3f, 0.06f, 1800.0f, 1800.0f, 0.25f, 0.002f, 0.0f)})},
        {"blastC4", 22050, 0.5f, false, 0.55f, 0.0f,
         With({Hiss(0.0f, 0.02f, 3500.0f, 3500.0f, 0.8f, 0.0005f, 0.005f, true),
               Tone(Wave::Square, 0.03f, 0.22f, 1000.0f, 2200.0f, 0.3f, 0.003f, 0.0f, 0.02f),
               Tone(Wave::Square, 0.27f, 0.2f, 2200.0f, 2200.0f, 0.25f, 0.003f, 0.08f)})},
        // Loops. The hum's partials are whole multiples of 1 Hz, so its one second repeats seamlessly.
        {"engine_hum", 22050, 1.0f, true, 0.6f, 1.2f,
         With({Wobble(Tone(Wave::Saw, 0.0f, 1.0f, 50.0f, 50.0f, 0.5f, 0.0f, 0.0f, 0.0f), 0.0f, 0.0f, 10.0f, 0.3f),
               Tone(Wave::Square, 0.0f, 1.0f, 100.0f, 100.0f, 0.15f, 0.0f, 0.0f, 0.0f),
               Tone(Wave::Sine, 0.0f, 1.0f, 25.0f, 25.0f, 0.4f, 0.0f, 0.0f, 0.0f)})},
        {"ordinal_A", 22050, 0.0f, true, 0.8f, 0.0f, nullptr},
        {"battle", 22050, 0.0f, true, 0.8f, 0.0f, nullptr},
        {"nonBattle", 22050, 0.0f, true, 0.8f, 0.0f, nullptr},
        {"Star", 22050, 0.0f, true, 0.8f, 0.0f, nullptr},
    };
    return table;
}

// A linear search, so the first row wins if a name appears twice. The result points into the
// static table and needs no release; an unknown name gives nullptr.
const Recipe* FindRecipe(std::string_view name) {
    for (const Recipe& r : Table()) {
        if (r.name == name) {
            return &r;
        }
    }
    return nullptr;
}

std::uint32_t Mix(std::uint32_t seed, std::string_view name) {
    std::uint32_t h = 2166136261u;  // FNV-1a, so each recipe draws different noise from one seed
    for (const char c : name) {
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    // Combining by xor means that, for one name, different seeds always give different results. A
    // result of 0 is still usable, because Synth replaces a zero seed.
    return h ^ seed;
}

}  // namespace

// [SECTION] generation and cache

const std::vector<std::string>& SynthRecipes::Names() {
    // Follows the table's order and includes the music rows. The list is filled once, so the
    // returned reference stays valid between calls.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Recipe& r : Table()) {
            out.emplace_back(r.name);
        }
        return out;
    }();
    return names;
}

bool SynthRecipes::Has(std::string_view name) {
    return FindRecipe(name) != nullptr;
}

bool SynthRecipes::IsLoop(std::string_view name) {
    const Recipe* r = FindRecipe(name);
    // An unknown name counts as not looping.
    return r && r->loop;
}

bool SynthRecipes::IsMusic(std::string_view name) {
    // Narrower than IsLoop: engine_hum loops but has no song, so it is not music.
    return Songs().count(name) > 0;
}

std::shared_ptr<AudioClip> SynthRecipes::Generate(std::string_view name, std::uint32_t seed) {
    const Recipe* r = FindRecipe(name);
    if (!r) {
        return nullptr;
    }
    auto song = Songs().find(name);
    // Music rows store 0 seconds, so their length must come from the song at the recipe's own
    // rate; BuildSong then works out its steps from that same rate through the Synth.
    const float seconds = song != Songs().end() ? SongSeconds(song->second, r->rate) : r->seconds;
    // The loop flag doubles as the wrap flag, which lets tails at the end of a loop carry on at
    // its beginning.
    Synth synth(r->rate, seconds, Mix(seed, name), r->loop);
    if (song != Songs().end()) {
        BuildSong(synth, song->second);
    } else {
        r->build(synth);
    }
    // Saturation comes first because tanh changes the peak: normalising before it would leave the
    // clip at some level other than the recipe's. A drive of 0 makes this call do nothing.
    synth.Saturate(r->drive);
    synth.Normalize(r->peak);
    return std::make_shared<AudioClip>(std::string(name), r->rate, synth.Take());
}

std::shared_ptr<const AudioClip> SynthRecipes::Get(std::string_view name) {
    static std::mutex mutex;
    // The transparent std::less<> lets find take the string_view directly, without building a
    // std::string for each lookup.
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
    // Held while the clip is generated too, so two threads asking for one name never build it
    // twice. The cost is that a first request for a long song makes callers of other names wait.
    std::lock_guard lock(mutex);
    if (auto it = cache.find(name); it != cache.end()) {
        return it->second;
    }
    std::shared_ptr<const AudioClip> made = Generate(name);
    // Unknown names are not cached, so they return nullptr after a fresh lookup each time.
    if (made) {
        cache.emplace(std::string(name), made);
    }
    return made;
}

void SynthRecipes::RegisterAll() {
    static std::once_flag once;
    // Later calls do nothing, so the loaders are registered once however many callers ask for
    // them.
    std::call_once(once, [] {
        for (const std::string& name : Names()) {
            Resources::Register<AudioClip>("Audio/" + name, [name] {
                // The cast only drops const; it makes no copy. Resources and direct callers of Get
                // share one clip, so a change made through either would show up in both.
                return std::const_pointer_cast<AudioClip>(SynthRecipes::Get(name));
            });
        }
    });
}

}  // namespace engine
