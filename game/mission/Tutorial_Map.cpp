/*
 * Opens the map explanation once per launch, after a delay in real time.
 */
#include "game/mission/Tutorial_Map.h"

#include "engine/core/StaticReset.h"

namespace game {

bool Tutorial_Map::showedTargetTutorial = false;

namespace {
const engine::StaticReset resetTutorialMap([] { Tutorial_Map::showedTargetTutorial = false; });
}  // namespace

void Tutorial_Map::PreOpen() {
    if (showedTargetTutorial) {
        return;
    }
    // Set at the press rather than when the dialog opens, so a second press during the delay can't
    // schedule it twice.
    showedTargetTutorial = true;
    InvokeRealtime(
        "Open", [this] { Open(); }, OPEN_DELAY);
}

}  // namespace game
