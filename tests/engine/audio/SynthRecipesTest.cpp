// Procedural clips: every recipe exists under its name, sounds, stays in range, repeats exactly, has a
// sensible length, loops without a seam, and loads through Resources.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthRecipes.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

// Root mean square, the average loudness. The squares are summed in double because a float total
// over many thousands of samples would lose the small ones. An empty clip gives 0 / 0, a NaN,
// which fails the loudness check rather than passing it.
float Rms(const std::vector<float>& s) {
    double sum = 0.0;
    for (const float v : s) {
        sum += static_cast<double>(v) * static_cast<double>(v);
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// The largest magnitude, or 0 for an empty clip. A NaN never compares greater, so std::max skips
// it here; the test relies on valid() to reject such samples.
float Peak(const std::vector<float>& s) {
    float top = 0.0f;
    for (const float v : s) {
        top = std::max(top, std::fabs(v));
    }
    return top;
}

}  // namespace

TEST(SynthRecipes, EveryNamedSoundOfTheGameHasARecipe) {
    const char* required[] = {
        "pistol",        "rifle",        "shotgun",  "sniper",        "smg",           "rocket_launch",
        "blast_grenade", "blast_rocket", "blast_c4", "punch_swing",   "punch_hit",     "bat_swing",
        "bat_hit",       "step_walk",    "step_run", "noBullet",      "getItem",       "register",
        "recover",       "smallRecover", "poison",   "sleep",         "clear_long",    "clear_short",
        "doubleReward",  "slowMotion",   "gameOver", "Star_Increase", "Star_Decrease", "Star_Finish",
        "Star_Record",   "EnemyAppear",  "putC4",    "blastC4",       "engine_hum",    "ordinal_A",
        "battle",        "nonBattle",    "Star"};
    for (const char* name : required) {
        EXPECT_TRUE(SynthRecipes::Has(name)) << name;
    }
    // One character added to a real name must not match, so lookup is neither by prefix nor
    // approximate.
    EXPECT_FALSE(SynthRecipes::Has("sleep_")) << "names are exact";
    for (const char* music : {"ordinal_A", "battle", "nonBattle", "Star"}) {
        EXPECT_TRUE(SynthRecipes::IsMusic(music));
        EXPECT_TRUE(SynthRecipes::IsLoop(music));
    }
    // Looping is wider than music: the hum loops without being in the music list above.
    EXPECT_TRUE(SynthRecipes::IsLoop("engine_hum"));
    EXPECT_FALSE(SynthRecipes::IsLoop("pistol"));
}

TEST(SynthRecipes, EveryClipSoundsStaysInRangeRepeatsAndHasASensibleLength) {
    for (const std::string& name : SynthRecipes::Names()) {
        SCOPED_TRACE(name);
        const auto clip = SynthRecipes::Get(name);
        // An assertion rather than an expectation, because the lines below dereference the clip.
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name, name);
        EXPECT_TRUE(clip->valid()) << "a supported rate and every sample finite in -1..1";
        EXPECT_LE(Peak(clip->samples), 1.0f);
        EXPECT_GT(Rms(clip->samples), 0.01f) << "not silent";
        // The two groups have separate length limits: 4 to 16 s for music, 0.05 to 3.5 s for the
        // rest.
        if (SynthRecipes::IsMusic(name)) {
            EXPECT_GE(clip->length(), 4.0f);
            EXPECT_LE(clip->length(), 16.0f);
        } else {
            EXPECT_GE(clip->length(), 0.05f);
            EXPECT_LE(clip->length(), 3.5f);
        }
        // Generate computes the samples again with the default seed, so equality with the clip
        // from Get proves that nothing random or left over from other recipes gets in.
        const auto again = SynthRecipes::Generate(name);
        EXPECT_EQ(again->samples, clip->samples) << "the same seed gives the same samples";
    }
    EXPECT_NE(SynthRecipes::Generate("pistol", 7)->samples, SynthRecipes::Get("pistol")->samples)
        << "the seed matters";
    // An unknown name gives null, not an empty clip.
    EXPECT_EQ(SynthRecipes::Generate("nope"), nullptr);
}

TEST(SynthRecipes, LoopsJoinWithoutASeam) {
    for (const std::string& name : SynthRecipes::Names()) {
        if (!SynthRecipes::IsLoop(name)) {
            continue;
        }
        SCOPED_TRACE(name);
        // The samples belong to the clip, not to the pointer Get returns, which is gone after this
        // line. The loop relies on SynthRecipes keeping its clip alive.
        const std::vector<float>& s = SynthRecipes::Get(name)->samples;
        float largestStep = 0.0f;
        for (size_t i = 1; i < s.size(); ++i) {
            largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
        }
        // Looping plays the last sample right before the first, so that pair is held to the clip's
        // own steepest step. If neighbours inside differ by up to 0.2, ends at 0.1 and -0.05 pass
        // with a jump of 0.15.
        EXPECT_LE(std::fabs(s.front() - s.back()), largestStep)
            << "the jump from the end to the start is no worse than any inside";
    }
}

TEST(SynthRecipes, ClipsLoadThroughResourcesByPath) {
    // Declared first so that the runtime is alive during all the loads below.
    Runtime runtime;
    const auto pistol = Resources::Load<AudioClip>("Audio/pistol");
    ASSERT_NE(pistol, nullptr);
    // Comparing the pointers, not the samples, is what shows that both ways lead to one clip.
    EXPECT_EQ(pistol.get(), SynthRecipes::Get("pistol").get()) << "shared, not generated again";
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/battle")->name, "battle");
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/unknown"), nullptr);
}
