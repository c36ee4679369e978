/*
 * Runs the clear sequence as a chain of timed steps: Start_TargetCam, Finish_TargetCam,
 * Start_FrontCam, Finish_FontCam. Each shot sets the Invoke that ends it, so starting the first
 * step runs the rest. Time stays slowed from that first step until Start_FrontCam restores it.
 * Hide_FrontCam is outside the chain, which itself never hides the front camera.
 */
#include "game/mission/ClearDirection.h"

#include "engine/core/EventLog.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Time.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/combat/EquipWeapon.h"
#include "game/mission/ActManager.h"
#include "game/mission/CalcRate_Challenge.h"
#include "game/mission/CalcRate_Task.h"
#include "game/mission/ClearCam_Front.h"
#include "game/mission/ClearCam_Target.h"
#include "game/player/PlayerController.h"
#include "game/sound/GeneralSE.h"

namespace game {

void ClearDirection::Awake() {
    engine::CheckRequired(*this,
                          actManager && generalSE && clearCam_Target && clearCam_Front_Human &&
                              clearCam_Front_Vehicle && humanUIHolder && playerController,
                          "its cameras, sounds, HUD and the player");
}

void ClearDirection::Start_TargetCam(const engine::Vector3& targetPos) {
    engine::Time::timeScale = SLOW_TIME_SCALE;
    clearCam_Target->Show(targetPos);
    humanUIHolder->SetActive(false);
    if (auto* weapon = playerController->GetComponent<EquipWeapon>()) {
        weapon->SerialShoot_End();
    }
    playerController->SprintBtnUp();
    StartCoroutine(PlaySlowSE());
    // Counted in slowed time: 1.2 game seconds at scale 0.4 last 3 real seconds.
    Invoke(
        "Finish_TargetCam", [this] { Finish_TargetCam(); }, dur_targetCam);
}

engine::Routine ClearDirection::PlaySlowSE() {
    const GeneralSE::Effect* effect = generalSE->Find(GeneralSE::SlowMotion);
    // Without the effect nothing is played, but the events still go out, starting from volume 1.
    float v = effect ? effect->vol : 1.0f;
    for (int i = 0; i < SLOW_SE_COUNT; ++i) {
        if (effect) {
            generalSE->Exe(v, effect->clip);
        }
        engine::EventLog::Emit("se", {{"name", std::string(GeneralSE::SlowMotion)}, {"vol", v}});
        // A starting volume of 1 gives 1, 0.9, 0.81 and 0.729; the last sound starts 0.75 game
        // seconds in, within the 1.2 of the shot.
        v *= SLOW_SE_FADE;
        co_await engine::Wait(interval_slowMotionSE);
    }
}

void ClearDirection::Finish_TargetCam() {
    clearCam_Target->Hide();
    Start_FrontCam();
}

void ClearDirection::Start_FrontCam() {
    engine::Time::timeScale = 1.0f;
    const bool complete = Completed();
    generalSE->Play(complete ? GeneralSE::Clear_Long : GeneralSE::Clear_Short);
    // Calling an empty std::function throws, so it is tested first; unset counts as on foot.
    const bool riding = isRiding && isRiding();
    realFrontCam = riding ? clearCam_Front_Vehicle : clearCam_Front_Human;
    realFrontCam->Show();
    Invoke(
        "Finish_FontCam", [this] { Finish_FontCam(); },
        complete ? dur_frontCam_complete : dur_frontCam_notComplete);
}

void ClearDirection::Finish_FontCam() {
    realFrontCam->FinishMoving();
    actManager->DispClearDialog();
}

void ClearDirection::Hide_FrontCam() {
    // No front camera is chosen before the first front shot, so an earlier call does nothing.
    if (realFrontCam) {
        realFrontCam->Hide();
    }
}

bool ClearDirection::Completed() const {
    const int id = actManager->currentID;
    const int rate =
        ActManager::IsModeNormal() ? CalcRate_Task(id).GetDispRate() : CalcRate_Challenge(id).GetDispRate();
    // A rate of 99 still gets the short jingle and the 2.5 second shot.
    return rate == 100;
}

}  // namespace game
