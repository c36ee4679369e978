#pragma once
// GeneralSE: the scene's catalogue of named sound effects (AssetContainer::generalSE); Play(name)
// plays one through the audio source on the same object.
//
// This is the first part of the class: the effect names, the catalogue as a table of clips and
// volumes set by the scene, and Play. Music and the blast limiter join it with the sound subsystem.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class GeneralSE : public engine::Component {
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

    /// One catalogue entry: the effect's name, its clip and volume (0..1).
    struct Effect {
        std::string name;
        std::shared_ptr<const engine::AudioClip> clip;
        float vol = 1.0f;
    };

    /// The catalogue, set by the scene.
    std::vector<Effect> effects;
    /// The audio source on the same object (fetched at set-up when left unset).
    engine::Ref<engine::AudioSource> aud;

    /// Plays the effect whose name equals `type` exactly (case-sensitive) once at its volume and
    /// writes the event "se" with the name; a name not in the catalogue plays nothing.
    void Play(std::string_view type);

  protected:
    void Awake() override;
};

}  // namespace game
