/*
 * Switches between the play HUD and the map, with banner and game time following. Each Open needs
 * its Close, since Open stops time and Close resumes it.
 */
#include "game/ui/MapManager.h"

#include "game/foundation/TransMethod.h"
#include "game/services/AdManager.h"
#include "game/ui/MapMarker.h"
#include "game/ui/UIinPlay.h"

namespace game {

void MapManager::Open() {
    SwitchObj(true);
    if (adManager) {
        adManager->ShowBanner();
    }
    if (tutorial_map) {
        tutorial_map->SetActive(false);
    }
    if (mapContent && playerMarker && playerMarker->target) {
        // The content moves opposite to the marker to bring it to the centre: a map position of
        // (30, -10) gives (-30, 10).
        mapContent->anchoredPosition = MapMarker::MapPosition(playerMarker->target->position()) * -1.0f;
    }
    TransMethod::StopTime();
}

void MapManager::Close() {
    SwitchObj(false);
    if (adManager) {
        adManager->HideBanner();
    }
    TransMethod::ResumeTime();
}

void MapManager::SwitchObj(bool toMap) {
    if (uiInPlay && uiInPlay->playUIHolder) {
        uiInPlay->playUIHolder->SetActive(!toMap);
    }
    if (mapUIHolder) {
        mapUIHolder->SetActive(toMap);
    }
    if (cam_map) {
        cam_map->SetActive(toMap);
    }
}

}  // namespace game
