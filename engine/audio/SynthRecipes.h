#pragma once
// SynthRecipes: every sound effect and music loop of the game, made procedurally so the game ships no
// recorded audio. A recipe is a row of a table (name, rate, length, loop, layers or a song pattern);
// generation is deterministic for a name and seed.
//
// The clips are registered with Resources as "Audio/<name>" (Resources::Load<AudioClip>("Audio/rifle")).
// Each is generated on its first load and then shared program-wide, so music loops cost nothing until
// something plays them.
//
// Names: shots "pistol" "rifle" "shotgun" "sniper" "smg" "rocket_launch"; blasts "blast_grenade"
// "blast_rocket" "blast_c4"; melee "punch_swing" "punch_hit" "bat_swing" "bat_hit"; steps "step_walk"
// "step_run"; "noBullet" (empty click); the effect catalogue "getItem" "register" "recover"
// "smallRecover" "poison" "sleep" "clear_long" "clear_short" "doubleReward" "slowMotion" "gameOver"
// "Star_Increase" "Star_Decrease" "Star_Finish" "Star_Record" "EnemyAppear" "putC4" "blastC4" (the
// remote detonator's switch); the loop "engine_hum"; music "ordinal_A" "battle" "nonBattle" "Star".

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class SynthRecipes {
  public:
    static constexpr std::uint32_t kDefaultSeed = 0x5EED2024u;

    /// Every recipe name, in table order.
    static const std::vector<std::string>& Names();
    static bool Has(std::string_view name);
    /// Whether the recipe makes a seamless loop (music and the engine hum).
    static bool IsLoop(std::string_view name);
    static bool IsMusic(std::string_view name);

    /// A freshly generated clip (not cached); null for an unknown name.
    static std::shared_ptr<AudioClip> Generate(std::string_view name, std::uint32_t seed = kDefaultSeed);
    /// The shared clip made with the default seed, generated on first use (thread-safe); null for an
    /// unknown name.
    static std::shared_ptr<const AudioClip> Get(std::string_view name);

    /// Registers every recipe with Resources under "Audio/<name>". Safe to call more than once.
    static void RegisterAll();
};

}  // namespace engine
