/*
 * Damage enters through Attacked, which stores the record, may raise the wanted level, lowers life
 * and calls Die when nothing is left. Die then reports to the mission and removes the marker that
 * Start may have made. Awake must find the container first, since Start builds the marker from it.
 * Start must set initLife before any damage, since it caps both life and wanted points.
 */
#include "game/combat/ObjStatus.h"

#include "engine/core/Inspector.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/combat/ObjCtrl.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/TransMethod.h"
#include "game/mission/ActGenerator.h"
#include "game/mission/ActManager.h"
#include "game/mission/MD_Info.h"
#include "game/wanted/StarManager.h"
#include "game/world/AboveSign.h"

namespace game {

void ObjStatus::Awake() {
    if (!assetContainer) {
        assetContainer = engine::FindObjectOfType<AssetContainer>();
    }
    if (assetContainer && !starManager) {
        starManager = assetContainer->starManager;
    }
}

void ObjStatus::Start() {
    initLife = life;
    if (origin != Origin::Act || flag != Flag::Clear) {
        return;
    }
    if (aboveSign) {
        aboveSign->SetActive(true);
        if (auto* sign = aboveSign->GetComponent<AboveSign>()) {
            sign->SetColor_Pink();
        }
    }
    RadarMarker* radarMarker = MakeMarker(RadarMarker::Type::ActTarget);
    // Long-range missions show how far each target is, for the 70 m task.
    if (radarMarker && actManager) {
        const auto info = TransMethod::GetMDInfo(actManager->currentID);
        if (info && info->useTask_Range_Long) {
            radarMarker->DispDistance();
        }
    }
}

void ObjStatus::ChangeLife(float amount) {
    // With initLife 100 and life 30, an amount of -50 gives 0 and +90 gives 100.
    life = engine::Mathf::Clamp(life + amount, 0.0f, initLife);
}

void ObjStatus::Attacked(const AttackedData& data) {
    if (dead) {
        return;
    }
    attackedData = data;
    if (data.IsStarIncreaseSource()) {
        ChangeStarValue(static_cast<int>(data.damage));
    }
    // Copied before the life change because Die reads attackPlayerPos. A record without a position
    // also clears the one from the attack before, so an old position is not reported.
    attackPlayerPos = data.playerPos;
    hitPos = data.hitPos;
    ChangeLife(-data.damage);
    // Overkill clamps to exactly 0; the approximate test also catches a tiny float remainder after
    // many small hits.
    if (engine::Mathf::Approximately(life, 0.0f)) {
        Die();
    }
}

void ObjStatus::Die() {
    // Set first, so an attack arriving during the reports below is ignored and cannot run Die
    // again.
    dead = true;
    if (attackPlayerPos) {
        // Goes before SendFlag: that report can clear the mission, and the distance is dropped
        // when no mission is running.
        SendDistanceToPlayer(*attackPlayerPos);
    }
    SendFlag();
    DestroyMarker();
}

void ObjStatus::SendFlag() {
    if (flag == Flag::None || !actManager) {
        return;
    }
    // The target leaves the mission's live targets before its report can clear the mission.
    actManager->actGenerator->UpdateNavTarget(gameObject());
    actManager->ReceiveFlag(flag, transform().position());
}

void ObjStatus::ChangeStarValue(int amount) {
    if (notIncreaseStarValue || isPlayer || origin == Origin::Act) {
        return;
    }
    int v = amount;
    // One attack earns at most the target's whole life: amount 250 on initLife 100 passes 100.
    if (initLife < static_cast<float>(amount)) {
        v = static_cast<int>(initLife);
    }
    if (starManager) {
        starManager->ChangeValue(v);
    }
}

void ObjStatus::SendDistanceToPlayer(const engine::Vector3& playerPos) {
    if (flag != Flag::Clear || !ActManager::IsOnAct() || !actManager) {
        return;
    }
    float distance = 0.0f;
    if (auto* ctrl = GetComponent<ObjCtrl>()) {
        distance = ctrl->GetHeightAdjustedDistance(playerPos);
    } else {
        const engine::Vector3 self = transform().position();
        // Matches the ObjCtrl path: using self.y for both points leaves only x and z, so a player
        // offset by (3, 8, 4) counts as 5 away.
        distance = engine::Vector3::Distance(self, {playerPos.x, self.y, playerPos.z});
    }
    actManager->ReceiveDistanceBetweenDeadandPlayer(distance);
}

RadarMarker* ObjStatus::MakeMarker(RadarMarker::Type type) {
    if (!assetContainer || !assetContainer->radarMarkerTemplate) {
        engine::Log::Warning(gameObject().name, ": no radar marker template in the scene");
        return nullptr;
    }
    engine::GameObject& made = engine::Instantiate(*assetContainer->radarMarkerTemplate);
    marker = made;
    made.transform().SetParent(assetContainer->radar.get(), false);
    auto* radarMarker = made.GetComponent<RadarMarker>();
    if (!radarMarker) {
        radarMarker = &made.AddComponent<RadarMarker>();
    }
    radarMarker->assetContainer = assetContainer;
    radarMarker->Init(transform(), type);
    return radarMarker;
}

void ObjStatus::DestroyMarker() {
    if (marker) {
        engine::Destroy(*marker);
    }
}

void ObjStatus::Inspect(engine::Inspector& out) const {
    out.Field("life", life);
    out.Field("initLife", initLife);
    out.Field("origin", static_cast<int>(origin));
    out.Field("flag", static_cast<int>(flag));
    out.Field("dead", dead);
}

}  // namespace game
