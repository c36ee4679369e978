/*
 * Shot hides the rocket at once and schedules its return after waitTime; with no rocket set, both
 * steps do nothing.
 */
#include "game/combat/RPGModel.h"

namespace game {

void RPGModel::Shot() {
    WeaponModel::Shot();
    HideRocket();
    Invoke(
        "ShowRocket", [this] { ShowRocket(); }, waitTime);
}

void RPGModel::HideRocket() {
    if (rocket) {
        rocket->SetActive(false);
    }
}

void RPGModel::ShowRocket() {
    if (rocket) {
        rocket->SetActive(true);
    }
}

}  // namespace game
