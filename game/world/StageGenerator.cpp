/*
 * Applies what the previous scene load left in TransData, then scatters the wild items. The saved
 * place, the hospital wake-up and the retried mission are each guarded by their own flag or id,
 * which is reset once used, so a later load does not repeat them. Enabling order matters: the
 * hospital comes after the saved place and so overrides it. Waypoints are in the stage manager's
 * list before a mission is staged. Items wait for Start, and their positions are drawn in the
 * space of itemsFolder.
 */
#include "game/world/StageGenerator.h"

#include <string>

#include "engine/core/Assert.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransData.h"
#include "game/mission/ActGenerator.h"
#include "game/npc/WP_Chara.h"
#include "game/player/PlayerController.h"
#include "game/ui/WeaponSelectDialog.h"
#include "game/world/StageManager.h"

namespace game {

namespace {

/// The tag of walkable ground (roads, sidewalks, parks): an item may lie on it.
constexpr std::string_view kGroundTag = "Field";
/// Height above the drawn point, and radius, of the probe for solids (metres): clear of the
/// ground's top, within a figure's reach.
constexpr float kProbeHeight = 0.6f;
// With the probe centre 0.6 above the point, the sphere spans 0.35 to 0.85 above it, so low kerbs
// and the ground surface stay out of reach.
constexpr float kProbeRadius = 0.25f;

}  // namespace

void StageGenerator::Awake() {
    engine::CheckRequired(*this, stageManager && player && camParent,
                          "its stage manager, player and camera rig");
    // StageManager::GameOver sets this flag and then the scene is reloaded, so the new stage has
    // to clear it.
    TransData::isGameOver = false;
}

void StageGenerator::OnEnable() {
    if (transitScreen) {
        transitScreen->SetActive(true);
    }
    SetPlayerInitPos();
    if (weaponSelectDialog) {
        weaponSelectDialog->Select(engine::PlayerPrefs::GetInt(SaveKey::Weapon_Current));
    }
    if (TransData::nonActGameOver) {
        WakeAtHospital();
    }
    for (WP_Chara* wp : engine::FindObjectsOfType<WP_Chara>()) {
        // Filling the list here spares StageManager::GetWPsChara its search by tag, which runs
        // only while the list is empty.
        stageManager->wps_chara.emplace_back(wp->transform());
    }
    RetryAct();
}

void StageGenerator::Start() {
    GenerateWildItem();
}

// [SECTION] the player's place

void StageGenerator::TempSavePlayerPos() {
    TempSavePlayerPos_SpecificPlace(player->position());
}

void StageGenerator::TempSavePlayerPos_SpecificPlace(const engine::Vector3& target) {
    TransData::fixedInitPos_Player = target;
    // Only the position can be replaced by the caller; both rotations are those of this moment.
    TransData::fixedInitRot_Player = player->rotation();
    TransData::fixedInitRot_Cam = camParent->rotation();
}

void StageGenerator::SetPlayerInitPos() {
    if (!TransData::isFixedPlayerInitPos) {
        return;
    }
    WarpPlayer(TransData::fixedInitPos_Player);
    player->SetRotation(TransData::fixedInitRot_Player);
    // Read back after the warp, so the rig starts exactly where the player ended up.
    camParent->SetPosition(player->position());
    camParent->SetRotation(TransData::fixedInitRot_Cam);
    TransData::isFixedPlayerInitPos = false;
}

void StageGenerator::WarpPlayer(const engine::Vector3& pos) {
    if (auto* controller = player->gameObject().GetComponent<PlayerController>()) {
        controller->Warp(pos);
    } else {
        player->SetPosition(pos);
    }
}

void StageGenerator::WakeAtHospital() {
    ENGINE_ASSERT(playerInitPos_Hospital, "StageGenerator: no hospital to wake at");
    // Cleared at once, so an ordinary reload later does not wake the player here again.
    TransData::nonActGameOver = false;
    WarpPlayer(playerInitPos_Hospital->position());
    player->SetRotation(playerInitPos_Hospital->rotation());
    camParent->SetPosition(player->position());
    if (medCostTxt) {
        // StageManager::PayMedicalCost stored this amount before the reload. It is the sum really
        // taken, so a player without money sees "-0".
        medCostTxt->text = "-" + std::to_string(TransData::realMedicalCost);
        medCostTxt->gameObject().SetActive(true);
        Invoke(
            "HideMedCost",
            [this] {
                // Checked again because the text may be gone by the time the delayed call runs.
                if (medCostTxt) {
                    medCostTxt->gameObject().SetActive(false);
                }
            },
            MEDCOST_SHOW);
    }
    // Goes to the store only; TimeManager::Start reads the clock from there.
    engine::PlayerPrefs::SetFloat(SaveKey::Time, HOSPITAL_TIME);
}

void StageGenerator::RetryAct() {
    // -1 means that no mission is waiting to be retried.
    if (TransData::retryID == -1) {
        return;
    }
    ENGINE_ASSERT(actGenerator, "StageGenerator: a retried mission but no mission generator");
    actGenerator->GenerateAct(TransData::retryID);
    TransData::retryID = -1;
}

// [SECTION] wild items

void StageGenerator::GenerateWildItem() {
    ENGINE_ASSERT(itemHolderTemplate && itemsFolder, "StageGenerator: no wild item template or folder");
    for (int i = 0; i < WILD_ITEM_COUNT; ++i) {
        const engine::Vector3 pos = GetWildItemPos();
        engine::GameObject& item =
            engine::Instantiate(*itemHolderTemplate, pos, engine::Quaternion::identity);
        // The parent is set without keeping the world placement, and pos is then written as a
        // local position. With an unrotated, unscaled folder at x = 10, a draw of x = 5 ends at
        // world x = 15, the same spot InsideSolid tested.
        item.transform().SetParent(itemsFolder.get(), false);
        item.transform().SetLocalPosition(pos);
        item.transform().Rotate(engine::Vector3(90.0f, 0.0f, 0.0f));
    }
}

engine::Vector3 StageGenerator::GetWildItemPos() const {
    engine::Vector3 pos;
    for (int attempt = 0; attempt < WILD_ITEM_TRIES; ++attempt) {
        pos = {engine::Random::Range(-WILD_ITEM_RANGE, WILD_ITEM_RANGE), WILD_ITEM_Y,
               engine::Random::Range(-WILD_ITEM_RANGE, WILD_ITEM_RANGE)};
        if (!InsideSolid(pos)) {
            break;
        }
    }
    // When all the draws hit solids, the last one is returned, so the loop is bounded: at most 100
    // items times 32 draws, or 3200 overlap queries per load.
    return pos;
}

bool StageGenerator::InsideSolid(const engine::Vector3& localPos) const {
    const engine::Vector3 probe =
        itemsFolder->TransformPoint(localPos) + engine::Vector3(0.0f, kProbeHeight, 0.0f);
    for (engine::Collider* c : engine::Physics::OverlapSphere(probe, kProbeRadius, engine::Layers::kAllMask,
                                                              engine::QueryTriggerInteraction::Ignore)) {
        // Only fixed obstacles count. Ground is exempt by its tag, and a collider with a rigid
        // body can move away, so neither rejects a point.
        if (!c->isTrigger() && !c->gameObject().CompareTag(kGroundTag) && c->attachedRigidbody() == nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace game
