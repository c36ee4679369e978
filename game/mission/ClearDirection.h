#pragma once
// ClearDirection: the clear sequence. A slowed shot of the last target (time scale 0.4) with four
// fading slow-motion sounds, then a camera drifting across the player while the clear jingle plays,
// then the clear dialog. Durations are game seconds.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace game {

class ActManager;
class AttackCtrlPlayer;
class ClearCam_Front;
class ClearCam_Target;
class GeneralSE;
class PlayerController;

class ClearDirection : public engine::Behaviour {
  public:
    /// Game speed during the target shot.
    static constexpr float SLOW_TIME_SCALE = 0.4f;
    /// Slow-motion sounds played, and the factor between the volumes of two of them.
    static constexpr int SLOW_SE_COUNT = 4;
    static constexpr float SLOW_SE_FADE = 0.9f;

    engine::Ref<ActManager> actManager;
    engine::Ref<GeneralSE> generalSE;
    engine::Ref<ClearCam_Target> clearCam_Target;
    /// The front camera in use, chosen when the front shot starts.
    engine::Ref<ClearCam_Front> realFrontCam;
    engine::Ref<ClearCam_Front> clearCam_Front_Human;
    engine::Ref<ClearCam_Front> clearCam_Front_Vehicle;
    /// True while the player drives (the vehicle front camera is used then).
    std::function<bool()> isRiding;
    /// The on-foot control HUD.
    engine::Ref<engine::GameObject> humanUIHolder;
    engine::Ref<AttackCtrlPlayer> attackCtrlPlayer;
    engine::Ref<PlayerController> playerController;
    float dur_targetCam = 1.2f;
    float interval_slowMotionSE = 0.25f;
    float dur_frontCam_complete = 3.5f;
    float dur_frontCam_notComplete = 2.5f;

    void Start_TargetCam(const engine::Vector3& targetPos);
    engine::Routine PlaySlowSE();
    void Finish_TargetCam();
    void Start_FrontCam();
    /// Stops the drift and opens the clear dialog.
    void Finish_FontCam();
    void Hide_FrontCam();
    /// The current mission's rate is 100 (challenge rate in challenge mode, task rate otherwise).
    bool Completed() const;

  protected:
    void Awake() override;
};

}  // namespace game
