/*
 * Makes one squad fighter from a template, at a random waypoint among the nearest permitted ones.
 * GenerateFigher gets the point from GetFighterPos, which draws from the front of the sorted list
 * built by Candidates, then creates the fighter and passes it to InitFighter. The level is read
 * from starManager whenever it is needed, and nothing here revisits a fighter once it is made.
 */
#include "game/wanted/StarObjGenerator.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/character/CharaSetter.h"
#include "game/combat/ObjStatus.h"
#include "game/foundation/AssetContainer.h"
#include "game/npc/FighterCtrl.h"
#include "game/npc/InitFighter.h"
#include "game/wanted/StarManager.h"
#include "game/world/StageManager.h"

namespace game {

void StarObjGenerator::Awake() {
    engine::CheckRequired(*this, starManager && assetContainer && stageManager,
                          "the meter, the asset container and the stage manager");
}

engine::GameObject* StarObjGenerator::GenerateFigher() {
    // The player is not among the references Awake requires, so it is tested here, before
    // Candidates reads its position. An empty parameter table would fail the assertion in
    // InitFighter.
    if (!player || !assetContainer->fighterTemplate || assetContainer->fighterParams_star.empty()) {
        return nullptr;
    }
    // The point is drawn first: the fighter's agent must start where it appears.
    engine::Transform* at = GetFighterPos();
    if (!at) {
        return nullptr;
    }
    engine::GameObject& fighter =
        engine::Instantiate(*assetContainer->fighterTemplate, at->position(), engine::Quaternion::identity);
    InitFighter(fighter);
    return &fighter;
}

void StarObjGenerator::InitFighter(engine::GameObject& fighter) {
    const int level = starManager->GetLevel();
    const auto& params = assetContainer->fighterParams_star;
    const auto index = static_cast<std::size_t>(GetFightersWeaponNum());
    // The table needs two records below level 6, three from level 6 and four from level 10, where
    // index 3 can be drawn.
    ENGINE_ASSERT(index < params.size(), "the squad's parameter table is shorter than its index table");
    // The namespace is needed because, inside this class, the plain name finds the member function
    // instead of the type.
    if (auto* init = fighter.GetComponent<game::InitFighter>()) {
        init->Init(params[index], FighterCtrl::Type::Chaser);
    }
    if (auto* ctrl = fighter.GetComponent<FighterCtrl>()) {
        ctrl->chaseSpeed = level >= SPEED_LEVEL ? CHASE_SPEED_HIGH : CHASE_SPEED_LOW;
        ctrl->initNotice = true;
    }
    if (auto* status = fighter.GetComponent<ObjStatus>()) {
        status->origin = ObjStatus::Origin::Star;
    }
    if (auto* setter = fighter.GetComponent<CharaSetter>()) {
        setter->SetHeadObj(level >= SPEED_LEVEL ? CharaSetter::HeadObj::Horse
                                                : CharaSetter::HeadObj::Chicken);
    }
}

int StarObjGenerator::GetFightersWeaponNum() const {
    const int level = starManager->GetLevel();
    // The integer Range excludes its upper bound. From level 10, index 3 therefore comes up half
    // the time and 0, 1 and 2 a sixth each; levels 6 to 9 draw 0 to 2 evenly, and lower levels
    // draw 0 or 1.
    if (level >= SPEED_LEVEL && engine::Random::Range(0, 2) == 0) {
        return 3;
    }
    return engine::Random::Range(0, level >= THIRD_PARAM_LEVEL ? 3 : 2);
}

std::vector<engine::Transform*> StarObjGenerator::Candidates() {
    const float minDistance = starManager->GetLevel() >= FAR_LEVEL ? MIN_DISTANCE_FAR : MIN_DISTANCE_NEAR;
    const engine::Vector3 from = player->transform().position();
    std::vector<std::pair<float, engine::Transform*>> found;
    for (const engine::Ref<engine::Transform>& wp : stageManager->GetWPsChara()) {
        const float d = engine::Vector3::Distance(from, wp->position());
        if (d >= minDistance) {
            found.emplace_back(d, wp.get());
        }
    }
    // Comparing distances alone keeps pointer values out of the order; comparing whole pairs would
    // use them to break ties.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<engine::Transform*> out;
    out.reserve(found.size());
    for (const auto& entry : found) {
        out.push_back(entry.second);
    }
    return out;
}

engine::Transform* StarObjGenerator::GetFighterPos() {
    const std::vector<engine::Transform*> candidates = Candidates();
    // Without this return the pool would be 0 and the index below would reach into an empty
    // vector.
    if (candidates.empty()) {
        return nullptr;
    }
    // Four candidates give indices 0 to 3, ten give 0 to 5.
    const int pool = std::min(NEAREST_CANDIDATES, static_cast<int>(candidates.size()));
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, pool))];
}

}  // namespace game
