#pragma once
// PlayerStatus: the player's life. It lives in the progress store ("PlayerParam?tag=Life"), is read
// from there at set-up and written back at once on every change, so it carries across scene loads
// and runs of the game. The HUD's life bar shows it.
//
// This is the first part of the class: life kept in the store, the life bar hook and the figure
// kept (deactivated, not destroyed) at death. The game over, the scope-hit flash, the mission's
// no-damage task and the clear-sequence freeze join it with the stage, the HUD and the missions.

#include <functional>

#include "game/character/CharaStatus.h"

namespace game {

class PlayerStatus : public CharaStatus {
  public:
    static constexpr float LIFE_MAX = 100.0f;
    static constexpr float STAMINA_MAX = 100.0f;

    /// Refreshes the HUD's life bar with the current life (0..LIFE_MAX): called at set-up and on every
    /// change. Wired by the play scene to the life gauge; may be empty.
    std::function<void(float life)> lifeGauge;

    /// life = clamp(life + amount, 0, LIFE_MAX); refreshes the life bar; stores the new life at once.
    void ChangeLife(float amount) override;
    /// Stops aiming and deactivates the figure; the game-over flow takes over from there.
    void DestroySelf() override;

  protected:
    /// The figure's set-up; marks the player; life = the stored life, shown on the life bar.
    void Start() override;

  private:
    void ShowLife() const;
};

}  // namespace game
