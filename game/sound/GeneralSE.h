#pragma once
// GeneralSE: the scene's catalogue of named sound effects (AssetContainer::generalSE). Play(name)
// plays one through the shared one-shot player. The catalogue is a table of clips and volumes that
// the scene builder fills from the data asset SoundParam; every name of CATALOGUE has one entry.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/sound/SE_Common.h"

namespace game {

class GeneralSE : public SE_Common {
  public:
    static constexpr std::string_view Clear_Long = "clear_long";
    static constexpr std::string_view Clear_Short = "clear_short";
    static constexpr std::string_view GameOver = "gameOver";
    static constexpr std::string_view Register = "register";
    static constexpr std::string_view Sleep = "sleep";
    static constexpr std::string_view GetItem = "getItem";
    static constexpr std::string_view Recover = "recover";
    static constexpr std::string_view Poison = "poison";
    static constexpr std::string_view DoubleReward = "doubleReward";
    static constexpr std::string_view SlowMotion = "slowMotion";
    static constexpr std::string_view SmallRecover = "smallRecover";
    static constexpr std::string_view BlastC4 = "blastC4";
    static constexpr std::string_view PutC4 = "putC4";
    static constexpr std::string_view Star_Increase = "Star_Increase";
    static constexpr std::string_view Star_Decrease = "Star_Decrease";
    static constexpr std::string_view Star_Finish = "Star_Finish";
    static constexpr std::string_view Star_Record = "Star_Record";
    static constexpr std::string_view EnemyAppear = "EnemyAppear";

    /// Every effect name, in catalogue order.
    static constexpr std::array<std::string_view, 18> CATALOGUE = {
        Clear_Long, Clear_Short,   GameOver,      Register,    Sleep,        GetItem,
        Recover,    Poison,        DoubleReward,  SlowMotion,  SmallRecover, BlastC4,
        PutC4,      Star_Increase, Star_Decrease, Star_Finish, Star_Record,  EnemyAppear};

    /// One catalogue entry: the effect's name, its clip and volume (0..1).
    struct Effect {
        std::string name;
        std::shared_ptr<const engine::AudioClip> clip;
        float vol = 1.0f;
    };

    /// The catalogue, set by the scene builder.
    std::vector<Effect> effects;

    /// Plays the effect whose name equals `type` exactly (case-sensitive) once at its volume and
    /// writes the event "se" with the name; a name not in the catalogue plays nothing.
    void Play(std::string_view type);
    /// The entry named `type`, or null.
    const Effect* Find(std::string_view type) const;
};

}  // namespace game
