#pragma once
// StarManager: the wanted-level meter of the play scene (AssetContainer::starManager). Damage dealt
// by the player or by explosions to bystanders, cars and things, and bystanders seeing the player aim,
// raise it through ChangeValue; it drains by itself. Every LEVEL_INTERVAL points are one level; from
// level 1 on the stage is in star mode (the squad comes, the icon turns to its battle colour). The
// highest level reached is kept in the preference "RECORD_STARLEVEL".
//
// The level is always derived from the value (truncated, integer division), never stored. Below
// level 1 the meter fills twice as fast. Each rise in level (and the start of star mode) pauses the
// drain for PAUSE_DURATION; after star mode ends the leftover drains at twice the speed until the
// next hit. A game over or a running mission clear freezes the meter.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ActManager;
class BGMManager;
class GeneralSE;
class RecoverBtn;
class StarUI;
class UIinPlay;

class StarManager : public engine::Behaviour {
  public:
    /// What a bystander adds when it sees the player aiming or swinging a melee attack.
    static constexpr int VALUE_INCREASE_AMOUNT_NOTICE = 10;
    /// Seconds of game time the drain stands still after a level rise.
    static constexpr float PAUSE_DURATION = 2.0f;

    /// Meter points per level (> 0; set by the scene).
    int LEVEL_INTERVAL = 100;
    /// The meter (>= 0); 0 at every load.
    float value = 0.0f;
    /// Normal drain, points per second of game time (>= 0; set by the scene).
    float decreaseSpeed_base = 5.0f;
    /// The drain in force: decreaseSpeed_base, or twice it after star mode ended.
    float decreaseSpeed_real = 5.0f;
    /// The level seen at the previous frame.
    int preLevel = 0;
    /// While set the meter does not drain.
    bool pauseDecrease = false;

    /// The display; none leaves a meter without display (its rules hold all the same).
    engine::Ref<StarUI> starUI;
    /// Sound effects and toasts; none plays or shows nothing.
    engine::Ref<GeneralSE> generalSE;
    engine::Ref<UIinPlay> uiInPlay;
    /// Chooses the music when star mode begins and after it ends; none leaves the music alone.
    engine::Ref<BGMManager> bgmManager;
    /// Asked whether a mission clear is running; found in the scene at set-up when unset.
    engine::Ref<ActManager> actManager;
    /// The life-recovery offer, withdrawn when star mode begins; none withdraws nothing.
    engine::Ref<RecoverBtn> recoverBtn;

    /// Raises the meter by `amount` (doubled below level 1) and restores the normal drain. Ignored
    /// after a game over and during a mission clear. Writes the event "starValue" with the amount and
    /// the new value.
    void ChangeValue(int amount);
    /// Level >= 1.
    bool IsStarState() const { return GetLevel() >= 1; }
    /// (int)value / LEVEL_INTERVAL.
    int GetLevel() const;
    /// The part of the current level filled, 0..1.
    float GetSliderValue() const;
    void DecreaseSpeed_Multiply();
    void DecreaseSpeed_Reset();
    /// Shows or hides the display.
    void ShowHideStarUI(bool state);

    void Inspect(engine::Inspector& out) const override;

  protected:
    void Awake() override;
    /// InitStarUI, then the normal drain.
    void Start() override;
    void Update() override;

  private:
    bool Frozen() const;
    void InitStarUI();
    void AutoValueDecrease();
    void LevelUpdated(int level, int previous);
    /// The record check; true when `level` set a new record.
    bool ProcessRecord(int level);
    void UpdatedRecord(int level);
    void StartStarMode();
    void FinishStarMode();
    void LevelUp(bool recordUpdated);
    void LevelDown();
    void PauseDecrease();
    void PlaySE(std::string_view name) const;
};

}  // namespace game
