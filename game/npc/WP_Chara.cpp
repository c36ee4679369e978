/*
 * Fills the streets around the first waypoints to wake, up to a fixed limit. Awake checks the
 * shared counter and hands over to Populate, which settles the parent folder and walking speed,
 * then draws civilians or fighters. Both branches go through GenerateNPC, which makes a figure at
 * the waypoint itself, and MoveBy, which shifts it sideways. Start clears the counter, so it must
 * not run before the scene's waypoints have woken.
 */
#include "game/npc/WP_Chara.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/character/CharaSetter.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/TransData.h"
#include "game/foundation/TransMethod.h"
#include "game/mission/ParamEnemy.h"
#include "game/npc/InitFighter.h"
#include "game/npc/NPCCtrl.h"

namespace game {

int WP_Chara::count_used_NPC_WPs = 0;

namespace {
const engine::StaticReset resetWPChara([] { WP_Chara::count_used_NPC_WPs = 0; });
}  // namespace

void WP_Chara::Awake() {
    WP::Awake();
    if (count_used_NPC_WPs >= TransData::STAGE_NPC_COUNT) {
        return;
    }
    Populate();
}

void WP_Chara::Start() {
    WP::Start();
    count_used_NPC_WPs = 0;
}

void WP_Chara::Populate() {
    AssetContainer* container = FindAssetContainer();
    if (container) {
        folder_stageNPC = container->folder_stageNPC;
    }
    // Fetched once before any figure is made, because GenerateNPC copies this field; both members
    // of a pair therefore get the same speed.
    patrolSpeedOfNPChere = TransMethod::GetPatrolWPSpeed();
    // Four draws in five give civilians. GenerateFighters tries for a pair on one draw in three,
    // so about one populating waypoint in fifteen asks for two fighters.
    if (engine::Random::Range(0, 5) != 0) {
        GenerateCivilians();
    } else {
        GenerateFighters();
    }
    // Counts the waypoint, not its figures, and does so even when a template was missing and
    // nothing was made.
    ++count_used_NPC_WPs;
}

void WP_Chara::GenerateCivilians() {
    const engine::Vector3 side = transform().right() * CIVIL_OFFSET;
    if (engine::GameObject* first = GenerateNPC(NPCType::Civil)) {
        MoveBy(*first, side);
    }
    if (engine::Random::Range(0, 2) == 0) {
        if (engine::GameObject* second = GenerateNPC(NPCType::Civil)) {
            MoveBy(*second, -side);
        }
    }
}

void WP_Chara::GenerateFighters() {
    if (engine::Random::Range(0, 3) != 0) {
        GenerateFighter(engine::Vector3::zero);
        return;
    }
    const engine::Vector3 side = transform().right() * FIGHTER_PAIR_OFFSET;
    GenerateFighter(side);
    GenerateFighter(-side);
}

engine::GameObject* WP_Chara::GenerateNPC(NPCType type) {
    AssetContainer* container = FindAssetContainer();
    if (!container) {
        return nullptr;
    }
    const auto& npcTemplate = type == NPCType::Civil ? container->civilTemplate : container->fighterTemplate;
    if (!npcTemplate) {
        return nullptr;
    }
    engine::GameObject& npc =
        engine::Instantiate(*npcTemplate, transform().position(), engine::Quaternion::identity);
    if (folder_stageNPC) {
        // With false the figure keeps its local values, so the position given to Instantiate is
        // now read relative to the folder.
        npc.transform().SetParent(folder_stageNPC.get(), false);
        if (type == NPCType::Fighter) {
            auto* setter = npc.GetComponent<CharaSetter>();
            if (setter && setter->aimTarget) {
                setter->aimTarget->transform().SetParent(folder_stageNPC.get(), false);
            }
        }
    }
    if (auto* ctrl = npc.GetComponent<NPCCtrl>()) {
        ctrl->patrolSpeed = patrolSpeedOfNPChere;
    }
    return &npc;
}

engine::GameObject* WP_Chara::GenerateFighter(const engine::Vector3& offset) {
    engine::GameObject* fighter = GenerateNPC(NPCType::Fighter);
    if (!fighter) {
        return nullptr;
    }
    InitFighter(*fighter);
    MoveBy(*fighter, offset);
    return fighter;
}

void WP_Chara::InitFighter(engine::GameObject& fighter) {
    AssetContainer* container = FindAssetContainer();
    auto* init = fighter.GetComponent<game::InitFighter>();
    if (!container || container->fighterParams.empty() || !init) {
        return;
    }
    // The upper bound is exclusive: four entries give 0 to 3. An empty list was turned away above,
    // so there is an index to draw.
    const int pick = engine::Random::Range(0, static_cast<int>(container->fighterParams.size()));
    init->Init(container->fighterParams[static_cast<std::size_t>(pick)], FighterCtrl::Type::Walker);
}

void WP_Chara::MoveBy(engine::GameObject& npc, const engine::Vector3& offset) {
    if (offset == engine::Vector3::zero) {
        return;
    }
    const engine::Vector3 target = npc.transform().position() + offset;
    npc.transform().SetPosition(target);
    // An active agent keeps its own position on the mesh, so it is warped along with the
    // transform; otherwise it could pull the figure back.
    if (auto* agent = npc.GetComponent<engine::NavMeshAgent>(); agent && agent->isActiveAndEnabled()) {
        agent->Warp(target);
    }
}

std::vector<WP_Chara*> WP_Chara::All() {
    return engine::FindObjectsOfType<WP_Chara>();
}

}  // namespace game
