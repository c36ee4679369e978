#pragma once
// PlayerStatus: the player's life. It lives in the progress store ("PlayerParam?tag=Life"), is read
// from there at set-up and written back at once on every change, so it carries across scene loads
// and runs of the game. The HUD's life bar shows it.
//
// A hit also flashes the sniper scope's damage panel (while the scope is in use) and tells the
// running mission that the player was hurt. The player's death outside a mission is the stage's
// game over (NotAct); inside one it reports the player's flag to the mission. The figure is kept,
// deactivated, at death.

#include <functional>

#include "engine/core/Ref.h"
#include "game/character/CharaStatus.h"

namespace game {

class GeneralSE;
class StageManager;
class UIinPlay;

class PlayerStatus : public CharaStatus {
  public:
    static constexpr float LIFE_MAX = 100.0f;
    static constexpr float STAMINA_MAX = 100.0f;

    /// The scene's single instances (set by the scene, or taken from its asset container at set-up).
    engine::Ref<StageManager> stageManager;
    engine::Ref<UIinPlay> uiInPlay;
    engine::Ref<GeneralSE> generalSE;
    /// Refreshes the HUD's life bar with the current life (0..LIFE_MAX): called at set-up and on every
    /// change. Wired by the play scene to the life gauge; may be empty.
    std::function<void(float life)> lifeGauge;

    /// Ignored during a mission's clear sequence. Otherwise life = clamp(life + amount, 0,
    /// LIFE_MAX); refreshes the life bar; stores the new life at once.
    void ChangeLife(float amount) override;
    /// The figure's handling; then the scope's damage flash; then the mission hears of the damage.
    void Attacked(const AttackedData& data) override;
    /// Outside a mission: the stage's game over (NotAct). Inside: the player's flag and position go
    /// to the mission.
    void SendFlag() override;
    /// Stops aiming and deactivates the figure; the game-over flow takes over from there.
    void DestroySelf() override;

  protected:
    /// Finds the scene's stage manager, HUD, sound catalogue and mission manager when unset.
    void Awake() override;
    /// The figure's set-up; marks the player; life = the stored life, shown on the life bar.
    void Start() override;

  private:
    void ShowLife() const;
};

}  // namespace game
