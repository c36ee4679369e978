/*
 * Moves the squad's size toward the level from a coroutine. Start settles both references before
 * launching the loop that uses them, and each pass changes the list by at most one fighter. Going
 * from none to four therefore takes four successful steps, about 12 seconds.
 */
#include "game/wanted/StarObjUpdater.h"

#include <algorithm>

#include "engine/core/Inspector.h"
#include "engine/core/ProgrammerError.h"
#include "game/foundation/TransMethod.h"
#include "game/npc/FighterCtrl.h"
#include "game/wanted/StarManager.h"
#include "game/wanted/StarObjGenerator.h"

namespace game {

void StarObjUpdater::Start() {
    if (!starManager) {
        starManager = GetComponent<StarManager>();
    }
    if (!starObjGenerator) {
        starObjGenerator = GetComponent<StarObjGenerator>();
    }
    engine::CheckRequired(*this, starManager && starObjGenerator, "a StarManager and a StarObjGenerator");
    StartCoroutine(ObjUpdater());
}

engine::Routine StarObjUpdater::ObjUpdater() {
    while (true) {
        co_await engine::Wait(STEP_INTERVAL);
        // Between 0 and level 1 the target is 0, so fighters are still dismissed one per step.
        if (starManager->value > 0.0f) {
            UpdateObjCount();
        }
    }
}

void StarObjUpdater::UpdateObjCount() {
    UpdateFighter(std::min(starManager->GetLevel(), MAX_FIGHTERS));
}

void StarObjUpdater::UpdateFighter(int count) {
    // Cleaning first keeps vanished fighters out of the count and away from front().
    TransMethod::CleanList(fighters);
    const int size = static_cast<int>(fighters.size());
    if (size < count) {
        if (engine::GameObject* fighter = starObjGenerator->GenerateFigher()) {
            fighters.emplace_back(fighter);
        }
    } else if (size > count) {
        if (auto* ctrl = fighters.front()->GetComponent<FighterCtrl>()) {
            ctrl->StopInStarMode();
        }
        // Removed even without a FighterCtrl, so the list still shrinks.
        fighters.erase(fighters.begin());
    }
}

void StarObjUpdater::Inspect(engine::Inspector& out) const {
    out.Field("fighters", static_cast<int>(fighters.size()));
}

}  // namespace game
