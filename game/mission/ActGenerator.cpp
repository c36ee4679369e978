/*
 * Turns a mission's records into live objects in one fixed pass: GenerateAct clears the start
 * point, opens the run in ActManager, destroys the previous objects, loads md_act and then creates
 * and places the new ones. The mission point is looked up through TransData at each use, so it
 * must not change during staging. The two object lists decide what the next staging removes:
 * GenerateObjs fills them, UpdateNavTarget takes entries out or moves them across, and
 * DeleteAllActObjs destroys what they still hold.
 */
#include "game/mission/ActGenerator.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Text.h"
#include "game/character/TempAppearParam.h"
#include "game/combat/ObjCtrl.h"
#include "game/combat/ObjStatus.h"
#include "game/foundation/LangNum.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransData.h"
#include "game/foundation/TransMethod.h"
#include "game/mission/ActManager.h"
#include "game/mission/MD_Info.h"
#include "game/mission/MissionPointHolder.h"
#include "game/npc/FighterCtrl.h"
#include "game/npc/InitFighter.h"
#include "game/player/CamParent.h"
#include "game/player/PlayerController.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/RecoverBtn.h"
#include "game/sound/BGMManager.h"
#include "game/vehicle/ControlSwitch.h"

namespace game {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

void ActGenerator::Awake() {
    Mission::Awake();
}

MP& ActGenerator::CurrentPoint() const {
    return mpHolder->At(TransData::missionPoint_current);
}

void ActGenerator::GenerateAct(int missionId) {
    ENGINE_ASSERT(
        mpHolder && player && playerCC && playerCamParent && fighterTemplate && controlSwitch && bgmManager &&
            recoverBtn,
        "ActGenerator: the scene must give it the mission points, the player, its rig, the fighter, "
        "the boarding switch, the music and the recovery offer");
    // The player stands at the car's door before the start point is cleared, so the car he drove
    // is removed there only when it stands on the start point itself.
    if (controlSwitch->riding) {
        controlSwitch->GetOut();
    }
    // With no parent, the local rotation that PlacePlayer sets is also the player's world
    // rotation.
    player->SetParent(nullptr);
    const MP& point = CurrentPoint();
    ObjCtrl::CleanAroundObstacle(point.start->position());
    id = missionId;
    // Builds its save key from `id`, so the assignment above must come first. The count goes up at
    // staging, so a run that is later failed or quit is counted too.
    IncrementPlayCount();
    actManager->StartAct(id);
    auto info = TransMethod::GetMDInfo(id);
    ENGINE_ASSERT(info, "ActGenerator: a mission without its MD_Info record");
    if (goalTxt) {
        // The language number is the index, so `goal` needs a text for every number LangNum::Get()
        // can return.
        goalTxt->text = info->goal[static_cast<std::size_t>(LangNum::Get())];
    }
    // Must run before GenerateObjs, which appends to the same two lists; afterwards it would
    // destroy the new mission's objects.
    DeleteAllActObjs();
    md_act = TransMethod::GetMDAct(id);
    ENGINE_ASSERT(md_act, "ActGenerator: a mission without its MD_Act record");
    // StartAct zeroes the present count but leaves the required one alone. It is set here, before
    // the new targets exist, so their first report is already compared with the right number.
    actManager->clearFlagCount_required = md_act->clearFlagCount;
    GenerateObjs();
    PlacePlayer(*point.start);
    bgmManager->UpdateBGM();
    AnalyticsManager::SendPlayMissionID(id);
    AnalyticsManager::SendMissionStep(id, "Start");
    recoverBtn->CloseObjs();
}

// The player gets a random heading, while the camera rig takes its yaw from the start point and
// keeps its own pitch. A rig pitched at 10 degrees and a start turned to 90 give a rig rotation of
// (10, 90, 0).
void ActGenerator::PlacePlayer(const engine::Transform& start) {
    playerCC->Warp(start.position());
    player->SetLocalRotation(Quaternion::Euler(0.0f, engine::Random::Range(-180.0f, 180.0f), 0.0f));
    engine::Transform& rig = playerCamParent->transform();
    rig.SetPosition(start.position());
    rig.SetRotation(Quaternion::Euler(rig.eulerAngles().x, start.localEulerAngles().y, 0.0f));
    playerCamParent->ResetRoteuler();
}

void ActGenerator::IncrementPlayCount() const {
    const std::string key = SaveKey::MissionKey(id, SaveKey::PlayCount);
    engine::SaveStore::Save(key, engine::SaveStore::LoadInt(key) + 1);
}

void ActGenerator::DeleteAllActObjs() {
    TransMethod::DestoryListObj(navTarget_Objs);
    TransMethod::DestoryListObj(other_Objs);
    navTarget_Objs.clear();
    other_Objs.clear();
}

void ActGenerator::GenerateObjs() {
    for (const MPP_Thing& mpp : md_act->clear_Things) {
        GameObject& obj = GenerateThing(mpp);
        navTarget_Objs.emplace_back(obj);
        // The status may be on a child, while the list holds the root; UpdateNavTarget bridges the
        // two by climbing the parents.
        auto* status = obj.GetComponentInChildren<ObjStatus>(true);
        ENGINE_ASSERT(status, "ActGenerator: a clear_Things template without a damage status");
        SetGeneralStatus(*status);
        status->flag = ObjStatus::Flag::Clear;
    }
    for (const MPP_Fighter& mpp : md_act->clear_Fighters) {
        GenerateFighter(mpp);
    }
    // Scenery keeps the status its template came with: it gets neither the Clear flag nor a link
    // to ActManager here. Being in other_Objs, it is still removed at the next staging.
    for (const MPP_Thing& mpp : md_act->noflag_Things) {
        other_Objs.emplace_back(GenerateThing(mpp));
    }
}

GameObject& ActGenerator::GenerateThing(const MPP_Thing& mpp) {
    GameObject& obj = engine::Instantiate(*mpp.template_);
    SetObjPos(obj, mpp);
    return obj;
}

void ActGenerator::GenerateFighter(const MPP_Fighter& mpp) {
    // Set before Instantiate, so the appearance values are in place by the time the fighter is
    // created.
    TempAppearParam::Set(mpp.body, mpp.figure, mpp.sex, -1);
    GameObject& fighter = engine::Instantiate(*fighterTemplate);
    SetObjPos(fighter, mpp);
    fighter.transform().Rotate(Vector3(0.0f, engine::Random::Range(-180.0f, 180.0f), 0.0f));
    // The transform was moved directly, so an active agent is warped to the same spot to keep its
    // own position in step with it.
    if (auto* agent = fighter.GetComponent<engine::NavMeshAgent>(); agent && agent->isActiveAndEnabled()) {
        agent->Warp(fighter.transform().position());
    }
    navTarget_Objs.emplace_back(fighter);
    auto* init = fighter.GetComponent<InitFighter>();
    auto* ctrl = fighter.GetComponent<FighterCtrl>();
    auto* status = fighter.GetComponent<ObjStatus>();
    ENGINE_ASSERT(init && ctrl && status, "ActGenerator: the fighter template lacks its fighter components");
    init->Init(mpp.param, static_cast<FighterCtrl::Type>(mpp.type));
    // A record value of about 0 means no override: 0 keeps the speed the fighter already has, 2.5
    // replaces it. The test follows Init, so a speed from the record has the last word.
    if (!engine::Mathf::Approximately(mpp.patrolSpeed, 0.0f)) {
        ctrl->patrolSpeed = mpp.patrolSpeed;
    }
    ctrl->initNotice = md_act->initNotice;
    ctrl->neverNotice = md_act->neverNotice;
    SetGeneralStatus(*status);
    status->flag = ObjStatus::Flag::Clear;
}

void ActGenerator::SetObjPos(GameObject& obj, const MPP& mpp) const {
    engine::Transform& t = obj.transform();
    const MP& point = CurrentPoint();
    if (md_act->placeObjByTransform) {
        // The cast lets one comparison reject both ends: with 4 places, 0 to 3 pass, 4 fails, and
        // -1 wraps to the largest size_t and fails as well.
        const auto index = static_cast<std::size_t>(mpp.posIndex);
        ENGINE_ASSERT(index < point.objPlaces.size() && point.objPlaces[index],
                      "ActGenerator: a posIndex outside the mission point's objPlaces");
        t.SetPosition(point.objPlaces[index]->position());
        t.SetRotation(point.objPlaces[index]->rotation());
        return;
    }
    // Here the record's `pos` counts and posIndex is ignored; the branch above does the reverse.
    // The offset is applied last, because setting the position after it would wipe it out.
    t.SetPosition(point.act->position());
    t.SetLocalEulerAngles(point.act->localEulerAngles());
    t.Translate(mpp.pos);
}

void ActGenerator::SetGeneralStatus(ObjStatus& objStatus) const {
    objStatus.origin = ObjStatus::Origin::Act;
    objStatus.actManager = actManager;
}

// Climbs from `obj` through its parents to the first one listed as a target, and it is that listed
// object that leaves. If none is listed, nothing changes, so a second report for the same target
// has no effect.
void ActGenerator::UpdateNavTarget(GameObject& obj) {
    // The damage status may sit below the created object's root (a crate in its holder).
    for (engine::Transform* t = &obj.transform(); t; t = t->parent()) {
        GameObject* candidate = &t->gameObject();
        const auto it =
            std::find_if(navTarget_Objs.begin(), navTarget_Objs.end(),
                         [candidate](const engine::Ref<GameObject>& e) { return e.get() == candidate; });
        if (it == navTarget_Objs.end()) {
            continue;
        }
        // `candidate` was taken from the transform chain, not from the list, so it can still be
        // used after the erase. The tag is read from the reporting object, but the listed root is
        // what moves to other_Objs. A target without the "Thing" tag ends up in neither list, and
        // DeleteAllActObjs no longer reaches it.
        navTarget_Objs.erase(it);
        if (obj.CompareTag("Thing")) {
            other_Objs.emplace_back(*candidate);
        }
        return;
    }
}

void ActGenerator::Inspect(engine::Inspector& out) const {
    out.Field("id", id);
    out.Field("navTargets", static_cast<int>(navTarget_Objs.size()));
    out.Field("others", static_cast<int>(other_Objs.size()));
}

}  // namespace game
