/*
 * Carries one run from start to end: StartAct opens it, ReceiveFlag counts reports and passes on
 * to Clear or GameOver, and DispClearDialog closes a cleared run. The clear comes in two steps,
 * with results and reward settled in Clear and the state released only in DispClearDialog;
 * `onClear` marks the time between them. Retry and Quit leave by reloading the scene, so what the
 * next set-up needs goes into TransData or the stage generator first.
 */
#include "game/mission/ActManager.h"

#include "engine/core/Assert.h"
#include "engine/core/EventLog.h"
#include "engine/core/Inspector.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticReset.h"
#include "game/foundation/TransData.h"
#include "game/foundation/TransMethod.h"
#include "game/mission/ActGenerator.h"
#include "game/mission/ActResult.h"
#include "game/mission/ChallengeManager.h"
#include "game/mission/ClearDialog.h"
#include "game/mission/ClearDirection.h"
#include "game/mission/MD_Info.h"
#include "game/mission/MissionBtn.h"
#include "game/mission/MissionDesc.h"
#include "game/mission/MissionPointHolder.h"
#include "game/mission/Tutorial_Shoot.h"
#include "game/services/AdManager.h"
#include "game/sound/BGMManager.h"
#include "game/ui/UIinPlay.h"
#include "game/world/StageGenerator.h"
#include "game/world/StageManager.h"

namespace game {

ActManager::State ActManager::state = ActManager::State::None;
ActManager::Mode ActManager::mode = ActManager::Mode::Normal;

namespace {
// Resets both statics, whereas Awake resets `state` alone; that difference is what lets `mode`
// carry over from one scene to the next.
const engine::StaticReset resetActManager([] {
    ActManager::state = ActManager::State::None;
    ActManager::mode = ActManager::Mode::Normal;
});

void SetShown(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (obj) {
        obj->SetActive(shown);
    }
}
}  // namespace

void ActManager::Awake() {
    Mission::Awake();
    state = State::None;
    if (!stageGenerator) {
        stageGenerator = engine::FindObjectOfType<StageGenerator>();
    }
    engine::CheckRequired(*this, actResult && challengeManager, "its ActResult and ChallengeManager");
}

bool ActManager::IsBattleMission() const {
    // The cast turns a negative id into a very large number, so -1 counts as a battle just as 2
    // does.
    const auto id = static_cast<unsigned>(currentID);
    return id >= 2u && id != 9u;
}

void ActManager::StartAct(int id) {
    state = State::Act;
    currentID = id;
    onClear = false;
    clearFlagCount_present = 0;
    actResult->Reset();
    SetShown(actUIHolder, true);
    if (missionBtn) {
        missionBtn->gameObject().SetActive(false);
    }
    DispTutorial();
    if (mode == Mode::Challenge) {
        // Paired with FinishWeaponState in DispClearDialog. Both calls depend on `mode`, so it
        // must stay the same for the whole run.
        challengeManager->SetWeaponState();
    }
    engine::EventLog::Emit("actStart", {{"id", id}, {"mode", static_cast<int>(mode)}});
}

void ActManager::DispTutorial() {
    if (currentID == 0 && !TransMethod::IsClearedMission(0) && tutorial_Shoot) {
        tutorial_Shoot->StartTutorial();
    }
}

void ActManager::ReceiveFlag(ObjStatus::Flag flag, const engine::Vector3& pos) {
    if (state != State::Act) {
        return;
    }
    if (flag == ObjStatus::Flag::Clear) {
        ++clearFlagCount_present;
        // With 3 required, two reports only raise the count and the third clears. The position is
        // stored first because Clear hands it to the target camera. A required count of 0 is never
        // matched, since the count is raised before the comparison.
        if (clearFlagCount_present == clearFlagCount_required) {
            lastTargetPos = pos;
            Clear();
        }
    } else if (flag == ObjStatus::Flag::GameOver) {
        GameOver();
    }
}

void ActManager::PlayerDamaged() {
    if (state == State::Act) {
        actResult->Damaged();
    }
}

void ActManager::ReceiveDistanceBetweenDeadandPlayer(float distance) {
    actResult->SetAttackDistance(distance);
}

void ActManager::GameOver() {
    // Changed before anything else, so reports arriving from here on are dropped by ReceiveFlag.
    state = State::GameOver;
    SetShown(actUIHolder, false);
    ENGINE_ASSERT(stageManager, "ActManager: the scene must give it the StageManager");
    engine::EventLog::Emit("actGameOver", {{"id", currentID}});
    stageManager->GameOver(StageManager::GOType::OnAct);
}

void ActManager::Clear() {
    // Raised before the results are processed; it also stops the clock in ActResult, since `state`
    // stays Act until the dialog opens.
    onClear = true;
    actResult->Process(currentID);
    // Paid at each clear, a repeat included. Staging has asserted that this id has an info record.
    TransMethod::ChangeMoney(TransMethod::GetMDInfo(currentID)->reward);
    clearFlagCount_present = 0;
    SetShown(actUIHolder, false);
    if (actGenerator->actMarkerHolder) {
        for (engine::Transform* child : actGenerator->actMarkerHolder->transform().children()) {
            engine::Destroy(child->gameObject());
        }
    }
    if (bgmManager) {
        bgmManager->StartFadeout();
    }
    engine::EventLog::Emit("actClear", {{"id", currentID}});
    clearDirection->Start_TargetCam(lastTargetPos);
}

void ActManager::DispClearDialog() {
    clearDialog->Open(currentID);
    missionBtn->Show();
    // The reward was paid back in Clear; the display catches up only now.
    uiInPlay->UpdateMoneyDisp();
    if (mode == Mode::Challenge) {
        challengeManager->FinishWeaponState();
    }
    onClear = false;
    // Released last, so the calls above still run with the mission counted as active.
    state = State::None;
}

void ActManager::MissionInfoBtn() {
    missionDesc->SetState(MissionDesc::State::FromInfo);
    missionDesc->Open(currentID);
}

void ActManager::Retry() {
    // Only the id has to be handed over: `mode` and the current mission point are static and left
    // untouched.
    TransData::retryID = currentID;
    TransMethod::ReloadScene();
}

void ActManager::Quit() {
    TransMethod::ResumeTime();
    AdManager::thresFromPreScene = AdManager::QUIT_THRESHOLD;
    ENGINE_ASSERT(stageGenerator, "ActManager: quitting needs the stage generator");
    const MP& point = actGenerator->mpHolder->At(TransData::missionPoint_current);
    // The position and the flag below must both be set before the reload, which replaces this
    // scene and the generator used here.
    stageGenerator->TempSavePlayerPos_SpecificPlace(point.start->position());
    TransData::isFixedPlayerInitPos = true;
    TransMethod::ReloadScene();
}

void ActManager::Inspect(engine::Inspector& out) const {
    out.Field("state", static_cast<int>(state));
    out.Field("mode", static_cast<int>(mode));
    out.Field("currentID", currentID);
    out.Field("clearFlagCount_present", clearFlagCount_present);
    out.Field("clearFlagCount_required", clearFlagCount_required);
    out.Field("onClear", onClear);
}

}  // namespace game
