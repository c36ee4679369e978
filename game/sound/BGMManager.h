#pragma once
// BGMManager: the play scene's background music (AssetContainer::bgmManager). It chooses the track
// for the situation (a combat mission, the wanted-level chase, free roaming), switches tracks without
// restarting the one already playing, and fades the music out on game over, mission clear and sleep.
// After a fade the music stays silent until something asks for a track again. Its callers: mission
// staging (ActGenerator) and the clear dialog's hand-back to the city (ClearDialog) choose the track;
// the mission clear (ActManager), the game over (StageManager) and sleep (ActionBtn) fade it out; the
// wanted level's chase chooses it and stops it.
//
// The music source on the same object loops the free-roaming track from the scene's start; the
// builder sets the four tracks, their volumes and the fade speed from the data asset SoundParam.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/mission/ActManager.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class StarManager;

class BGMManager : public engine::Behaviour {
  public:
    static constexpr std::string_view NONE = "None";
    static constexpr std::string_view Ordinal_A = "ordinal_A";
    static constexpr std::string_view Battle = "battle";
    static constexpr std::string_view NonBattle = "nonBattle";
    static constexpr std::string_view Star = "Star";

    /// The music playing, or "None".
    std::string current = std::string(NONE);
    /// The tracks and their volumes (0..1).
    std::shared_ptr<const engine::AudioClip> clip_ordinal_A;
    float vol_ordinal_A = 1.0f;
    std::shared_ptr<const engine::AudioClip> clip_battle;
    float vol_battle = 1.0f;
    /// A further track that no situation selects.
    std::shared_ptr<const engine::AudioClip> clip_nonBattle;
    float vol_nonBattle = 1.0f;
    std::shared_ptr<const engine::AudioClip> clip_Star;
    float vol_Star = 1.0f;
    /// Fade-out speed, volume per second of game time.
    float fo_speed = 0.5f;
    /// A fade-out is running.
    bool isFadeout = false;
    /// The music source on the same object (fetched at set-up when left unset).
    engine::Ref<engine::AudioSource> aud;
    /// Asked for the running mission and the chase; set by the scene builder.
    engine::Ref<ActManager> actManager;
    engine::Ref<StarManager> starManager;

    /// Plays the track for the situation: "battle" while a mission other than 0, 1 or 9 runs, else
    /// "Star" during the wanted-level chase, else "ordinal_A".
    void UpdateBGM();
    /// Switches to the named track from its start, at its own volume; the track already playing is
    /// left as it is. Any other name restarts the source with its present clip and volume.
    void Play(std::string_view type);
    /// Starts fading the music out; it stops once silent.
    void StartFadeout() { isFadeout = true; }
    /// Stops the music; current becomes "None".
    void Stop();

    void Inspect(engine::Inspector& out) const override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    /// One frame of a running fade-out.
    void Fade();

    struct Track {
        std::string_view name;
        std::shared_ptr<const engine::AudioClip> BGMManager::*clip;
        float BGMManager::*vol;
    };
    static const std::array<Track, 4> TRACKS;
};

}  // namespace game
