// Sources, the recording backend and the mixer: overlapping one-shots, looping music, fades reaching
// live voices, pause, the clocks of the recording backend, play-at-point, distance and side.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SynthRecipes.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

// The clip holds one constant level, so a mixed sample is simply that level times the gains on its
// way, and the tests can compare it with a product worked out by hand. The sample count is seconds
// times rate: 0.5 s at 22050 gives 11025 samples.
std::shared_ptr<const AudioClip> Flat(float seconds, float level = 0.5f, int rate = 22050) {
    return std::make_shared<AudioClip>(
        "flat", rate, std::vector<float>(static_cast<size_t>(seconds * static_cast<float>(rate)), level));
}

// Members are built in the order written, so the runtime exists before AudioSystem::Current() is
// asked for its recorder and before the speaker and its source are created. A test that installs
// another backend must leave the recorder reference alone from then on and read that backend's
// mixer instead.
struct AudioTest : ::testing::Test {
    Runtime runtime;
    NullAudioBackend& recorder = *AudioSystem::Current().recorder();
    GameObject& speaker = GameObject::Create("Speaker");
    AudioSource& source = speaker.AddComponent<AudioSource>();
};

}  // namespace

// The source's volume and the scale given to PlayOneShot are multiplied when the voice starts.
// Voice counts come from the recorder's mixer, while plays() keeps an entry for each start even
// after its voice has ended.
TEST_F(AudioTest, OneShotsOverlapAndEachEndsWithItsClip) {
    const auto pistol = SynthRecipes::Get("pistol");
    source.volume = 0.8f;
    source.PlayOneShot(pistol, 0.5f);
    runtime.Step(6);  // 0.1 s
    source.PlayOneShot(pistol);
    source.PlayOneShot(SynthRecipes::Get("step_walk"), 0.25f);
    EXPECT_EQ(recorder.mixer().voiceCount(), 3) << "a one-shot does not cut the earlier ones";
    EXPECT_TRUE(source.isPlaying());

    ASSERT_EQ(recorder.plays().size(), 3u);
    // Volume 0.8 times the scales 0.5, 1 (the default) and 0.25.
    const float volumes[] = {0.4f, 0.8f, 0.2f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(recorder.plays()[i].oneShot);
        EXPECT_FALSE(recorder.plays()[i].loop);
        EXPECT_FLOAT_EQ(recorder.plays()[i].volume, volumes[i]);
    }
    const auto logged = runtime.eventLog().Find("sound");
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0].fields["clip"], "pistol");
    EXPECT_EQ(logged[2].fields["clip"], "step_walk");
    EXPECT_EQ(logged[1].fields["oneShot"], true);

    // The first shot began 0.1 s before the second. Advancing by the clip length less 0.05 s puts
    // the first 0.05 s past its end and leaves the second 0.05 s to play, which the next 0.1 s
    // uses up.
    runtime.Advance(pistol->length() - 0.05f);
    EXPECT_EQ(recorder.mixer().voiceCount(), 1) << "the first shot and the short step have ended";
    runtime.Advance(0.1f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(recorder.mixer().voiceCount(), 0);
}

TEST_F(AudioTest, MusicLoopsUntilStoppedAndAClipWithoutLoopEnds) {
    // Both passes run one and a half clip lengths. With looping the position wraps back to half
    // the length; without it the clip has ended by then. The 0.05 s tolerance leaves room for time
    // moving in whole frames.
    for (const bool loop : {true, false}) {
        SCOPED_TRACE(loop);
        source.clip = SynthRecipes::Get("battle");
        source.loop = loop;
        source.Play();
        const float length = source.clip->length();
        runtime.Advance(length * 0.5f);
        EXPECT_NEAR(source.time(), length * 0.5f, 0.05f);
        runtime.Advance(length);
        EXPECT_EQ(source.isPlaying(), loop);
        if (loop) {
            EXPECT_NEAR(source.time(), length * 0.5f, 0.05f) << "wrapped to the start and went on";
        }
        source.Stop();
        EXPECT_FALSE(source.isPlaying());
        // The last recorded play is the one this pass started, and Play must mark it as the main
        // clip, not as a one-shot.
        EXPECT_TRUE(recorder.plays().back().loop == loop && !recorder.plays().back().oneShot);
    }
    source.loop = true;
    // No frame runs between the two calls, so the second has to remove the first voice itself for
    // the count to be 1.
    source.Play();
    source.Play();
    EXPECT_EQ(recorder.mixer().voiceCount(), 1) << "Play restarts the main clip instead of layering it";
}

TEST_F(AudioTest, PauseHoldsThePlaceAndDisablingStops) {
    source.clip = Flat(1.0f);
    source.Play();
    runtime.Advance(0.3f);
    source.Pause();
    const float at = source.time();
    // Two seconds is longer than the whole clip, so a voice whose clock kept running would have
    // ended and could not resume below.
    runtime.Advance(2.0f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), at);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());

    // Deactivating removes the voice at once, without a frame having to run.
    speaker.SetActive(false);
    EXPECT_EQ(recorder.mixer().voiceCount(), 0);
    source.Play();  // ignored while inactive
    EXPECT_EQ(recorder.mixer().voiceCount(), 0);
    // Set only now, so that the Play call above is tested without it and the reactivation below is
    // the one thing that can start the clip.
    source.playOnAwake = true;
    speaker.SetActive(true);
    EXPECT_TRUE(source.isPlaying()) << "playOnAwake starts it when the object comes back";
}

TEST_F(AudioTest, RecordingClockFollowsRealOrGameTime) {
    struct Case {
        NullAudioBackend::Clock clock;
        float timeScale;
        bool playingAfterOneSecond;  // of a 0.5 s clip
    };
    // One second of real time passes in each case against a 0.5 s clip. The real clock ignores
    // timeScale, so the clip ends even at 0. The game clock moves by 0, 0.4 and 1 s, and only the
    // last of these gets past 0.5 s. That last case also leaves timeScale at 1.
    const Case cases[] = {{NullAudioBackend::Clock::Real, 0.0f, false},
                          {NullAudioBackend::Clock::Game, 0.0f, true},
                          {NullAudioBackend::Clock::Game, 0.4f, true},
                          {NullAudioBackend::Clock::Game, 1.0f, false}};
    for (const Case& c : cases) {
        recorder.SetClock(c.clock);
        Time::timeScale = c.timeScale;
        source.PlayOneShot(Flat(0.5f));
        runtime.Advance(1.0f);
        EXPECT_EQ(source.isPlaying(), c.playingAfterOneSecond)
            << static_cast<int>(c.clock) << " " << c.timeScale;
        // isPlaying covers one-shots too, so a voice left over from a slowed case could answer for
        // the next one.
        source.Stop();
    }
}

TEST_F(AudioTest, PlayClipAtPointUsesATemporarySpatialSource) {
    const auto blast = SynthRecipes::Get("blast_grenade");
    // The temporary source is destroyed while the test still holds a handle to it, so it is kept
    // as a Ref, which turns null then. A plain reference would dangle.
    const Ref<AudioSource> temp = &AudioSource::PlayClipAtPoint(blast, {5.0f, 0.0f, 3.0f}, 0.7f);
    ASSERT_TRUE(temp);
    EXPECT_TRUE(temp->isPlaying());
    const auto& played = recorder.plays().back();
    EXPECT_EQ(played.clip, "blast_grenade");
    EXPECT_TRUE(played.spatial);
    EXPECT_FLOAT_EQ(played.volume, 0.7f);
    EXPECT_FLOAT_EQ(played.position.x, 5.0f);
    // Stops 0.1 s short of the clip's end, where the source must still exist; the next 0.2 s
    // carries it 0.1 s past the end.
    runtime.Advance(blast->length() - 0.1f);
    EXPECT_TRUE(temp);
    runtime.Advance(0.2f);
    EXPECT_FALSE(temp) << "destroyed once the clip is over";
}

TEST_F(AudioTest, MixerAppliesVolumeFadesDistanceAndSide) {
    auto& system = AudioSystem::Current();
    // The clips and this mixer both run at 22050 Hz, so no rate conversion affects the levels. The
    // cast below is valid only because this backend has just been installed.
    system.SetBackend(std::make_unique<MixerAudioBackend>(MixerDef{22050, 2, 16}));
    auto& mixer = static_cast<MixerAudioBackend&>(system.backend());
    float out[2 * 64];
    // Pulls 64 frames of interleaved stereo and reads the one at index 32: its left sample is
    // out[64] and its right is out[65]. Each call also moves the voices on by 64 frames, which the
    // flat clip does not show.
    auto mixLevel = [&](int channel) {
        mixer.Mix(out, 64);
        return out[2 * 32 + channel];
    };

    source.clip = Flat(2.0f, 0.5f);
    source.loop = true;
    source.Play();
    EXPECT_NEAR(mixLevel(0), 0.5f, 1e-4f);
    source.volume = 0.5f;  // a fade step written in Update
    // Writing the volume only changes the source; the step carries it to the voice that is already
    // playing. Level 0.5 times volume 0.5 gives 0.25.
    runtime.Step();
    EXPECT_NEAR(mixLevel(1), 0.25f, 1e-4f) << "the new volume reaches the voice the same frame";
    source.Stop();

    GameObject& ear = GameObject::Create("Ear");
    ear.AddComponent<AudioListener>();
    source.spatial = true;
    source.minDistance = 2.0f;
    source.maxDistance = 50.0f;
    source.volume = 1.0f;
    struct Case {
        Vector3 at;
        float left;
        float right;
    };
    // The distance curve comes from the mixer's own function, so the cases below check that it is
    // applied to both ears, not that its shape is right. The two bounds after the loop check the
    // shape.
    const float at10 = 0.5f * AudioMixer::Attenuation(10.0f, 2.0f, 50.0f);
    const Case cases[] = {
        {{0.0f, 0.0f, 1.0f}, 0.5f, 0.5f},          // inside minDistance, straight ahead
        {{0.0f, 0.0f, 10.0f}, at10, at10},         // farther: quieter on both sides
        {{10.0f, 0.0f, 0.0f}, at10 * 0.3f, at10},  // on the right
        {{0.0f, 0.0f, 60.0f}, 0.0f, 0.0f},         // beyond maxDistance
    };
    for (const Case& c : cases) {
        // The speaker is moved before Play, so each case restarts the voice at its new place. The
        // listener stays where it was created, so x is the offset to the side and z the distance
        // ahead. A sound fully to the right reaches the left ear at 0.3 of the right ear's level.
        speaker.transform().SetPosition(c.at);
        source.Play();
        runtime.Step();
        mixer.Mix(out, 64);
        EXPECT_NEAR(out[64], c.left, 1e-3f) << c.at.x << "," << c.at.z;
        EXPECT_NEAR(out[65], c.right, 1e-3f) << c.at.x << "," << c.at.z;
    }
    EXPECT_GT(at10, 0.05f);
    // With minDistance 2 and distance 10 the ratio is 0.2, so the 0.5 clip may reach at most about
    // 0.1.
    EXPECT_LT(at10, 0.5f * 0.2f + 1e-4f) << "about minDistance / distance";
}

// Every case starts a main clip and a one-shot, lets some frames pass without a change, changes
// one thing and compares the live mix with a new mixer given the final values. Both voices must
// follow, not just the main one.
TEST_F(AudioTest, AChangeAfterQuietFramesReachesEveryVoiceOfTheSource) {
    auto& system = AudioSystem::Current();
    system.SetBackend(std::make_unique<MixerAudioBackend>(MixerDef{22050, 2, 16}));
    auto& mixer = static_cast<MixerAudioBackend&>(system.backend());
    GameObject& ear = GameObject::Create("Ear");
    ear.AddComponent<AudioListener>();
    float out[2 * 64];
    // Left and right level of the mix now; each voice plays a flat 0.5.
    auto levels = [&] {
        mixer.Mix(out, 64);
        return std::pair{out[64], out[65]};
    };
    struct Case {
        const char* change;
        // The changes capture by reference and run later inside the loop, after the baseline has
        // been measured.
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"volume", [&] { source.volume = 0.3f; }},
        {"mix volume", [&] { system.SetMixVolume(AudioMix::Effects, 0.5f); }},
        {"moved to the right",
         [&] {
             speaker.transform().SetPosition({6.0f, 0.0f, 0.0f});
         }},
        {"moved away",
         [&] {
             speaker.transform().SetPosition({0.0f, 0.0f, 20.0f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // The previous case left its own change behind, so volume, mix volume and position all go
        // back to the same baseline before anything plays.
        source.Stop();
        system.SetMixVolume(AudioMix::Effects, 1.0f);
        speaker.transform().SetPosition({0.0f, 0.0f, 1.0f});
        source.spatial = true;
        source.volume = 1.0f;
        source.clip = Flat(2.0f, 0.5f);
        source.loop = true;
        source.Play();
        source.PlayOneShot(Flat(2.0f, 0.5f), 0.5f);
        // If unchanged values are skipped, that skipping is already in effect by the time the
        // change arrives.
        runtime.Step(5);  // frames in which nothing changes
        const auto before = levels();
        // One unit straight ahead there is no loss by distance: 0.5 from the main clip plus 0.5
        // times 0.5 from the one-shot makes 0.75.
        EXPECT_NEAR(before.first, 0.75f, 1e-3f);
        c.apply();
        runtime.Step();
        // What a voice started now with the changed source sounds like, for comparison.
        AudioMixer fresh(MixerDef{22050, 2, 16});
        // The new mixer needs the same listener as the live one, or distance and side would come
        // out differently.
        fresh.SetListener(true, ear.transform().position(), ear.transform().rotation());
        const float v = source.volume * system.mixVolume(AudioMix::Effects);
        // The scales of the main clip and the one-shot. For the volume case v is 0.3, so the
        // voices play at 0.3 and 0.15 and sum to 0.225 of full scale.
        for (const float scale : {1.0f, 0.5f}) {
            VoiceDesc voice;
            voice.clip = source.clip;
            voice.volume = v * scale;
            voice.spatial = source.spatial;
            voice.position = speaker.transform().position();
            voice.minDistance = source.minDistance;
            voice.maxDistance = source.maxDistance;
            fresh.Play(voice);
        }
        float expected[2 * 64];
        fresh.Mix(expected, 64);
        const auto after = levels();
        // Without this, a change that had no effect at all could still pass when the two mixers
        // agree.
        EXPECT_NE(after, before);
        EXPECT_NEAR(after.first, expected[64], 1e-4f);
        EXPECT_NEAR(after.second, expected[65], 1e-4f);
    }

    // Pitch: the voice's clock runs at the new rate.
    source.Stop();
    source.pitch = 1.0f;
    source.Play();
    runtime.Step(5);
    source.pitch = 2.0f;
    runtime.Step();
    // Read after the step that delivers the new pitch and before the mix, so the difference covers
    // just these 64 frames: at pitch 2 that is 128 / 22050, about 0.0058 s of clip.
    const float t0 = source.time();
    mixer.Mix(out, 64);
    EXPECT_NEAR(source.time() - t0, 2.0f * 64.0f / 22050.0f, 1e-5f);

    // Silent for a while, then heard again: a change after quiet frames reaches the new voice too.
    source.Stop();
    // These frames run with no voice at all, so the source has nothing to update until the next
    // Play.
    runtime.Step(3);
    // The last case left the speaker 20 units away. Without spatial sound that distance no longer
    // counts, and the level is just clip times volume times mix volume.
    source.spatial = false;
    source.Play();
    runtime.Step(3);
    source.volume = 0.2f;
    runtime.Step();
    EXPECT_NEAR(levels().first, 0.5f * 0.2f * system.mixVolume(AudioMix::Effects), 1e-4f);
}

// valid() is called after each change, so a result remembered from earlier samples or an earlier
// rate would show up as a wrong answer.
TEST(AudioClipCheck, AClipIsCheckedAgainAfterItsSamplesOrRateAreReplaced) {
    AudioClip clip;
    EXPECT_FALSE(clip.valid()) << "no samples";
    clip.samples = std::vector<float>(100, 0.5f);
    EXPECT_TRUE(clip.valid());
    // The same number of samples as before, so comparing sizes would not be enough to notice the
    // change.
    clip.samples = std::vector<float>(100, 2.0f);
    EXPECT_FALSE(clip.valid()) << "samples beyond full scale";
    clip.samples = std::vector<float>(50, -0.5f);
    EXPECT_TRUE(clip.valid());
    clip.sampleRate = 8000;
    EXPECT_FALSE(clip.valid()) << "an unsupported rate";
    clip.sampleRate = 44100;
    EXPECT_TRUE(clip.valid());
    // The copy gets a NaN while the original stays good: a verdict must belong to one clip and not
    // be shared through copying.
    AudioClip copy = clip;
    copy.samples.push_back(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(copy.valid());
    EXPECT_TRUE(clip.valid());
}

TEST(AudioMixer, VoicesLastTheirClipAtAnyRateAndPitch) {
    struct Case {
        int clipRate;
        int mixRate;
        float pitch;
        // One second of clip lasts mixRate / pitch output frames whatever rate the clip was made
        // at: 44100 / 1 is 44100, and 22050 / 2 is 11025.
        int framesToEnd;
    };
    const Case cases[] = {{22050, 22050, 1.0f, 22050},
                          {44100, 22050, 1.0f, 22050},
                          {22050, 44100, 1.0f, 44100},
                          {22050, 22050, 2.0f, 11025}};
    for (const Case& c : cases) {
        AudioMixer mixer(MixerDef{c.mixRate, 1, 8});
        VoiceDesc voice;
        voice.clip = Flat(1.0f, 0.5f, c.clipRate);
        voice.pitch = c.pitch;
        const VoiceId id = mixer.Play(voice);
        std::vector<float> out(static_cast<size_t>(c.framesToEnd));
        // Stops 8 frames before the expected end. The next 16 frames cross it in the middle, so
        // out[0] still sounds and out[15] is silent, which allows the end to be off by a few
        // frames of rounding.
        mixer.Mix(out.data(), c.framesToEnd - 8);
        EXPECT_TRUE(mixer.IsPlaying(id)) << c.clipRate << " " << c.mixRate << " " << c.pitch;
        mixer.Mix(out.data(), 16);
        EXPECT_FALSE(mixer.IsPlaying(id)) << c.clipRate << " " << c.mixRate << " " << c.pitch;
        EXPECT_NEAR(out[0], 0.5f, 1e-4f);
        EXPECT_EQ(out[15], 0.0f) << "silence after the end";
    }
    AudioMixer mixer;
    VoiceDesc loud;
    loud.clip = Flat(1.0f, 0.9f);
    mixer.Play(loud);
    mixer.Play(loud);
    float out[2];
    mixer.Mix(out, 1);
    // Two voices at 0.9 add up to 1.8, which must come out as exactly 1.
    EXPECT_EQ(out[0], 1.0f) << "overlapping voices are limited to full scale";
    // Zero is the id that means no voice was started.
    EXPECT_EQ(mixer.Play(VoiceDesc{}), 0u) << "no clip, no voice";
}
