/*
 * Both answers go through NoMore, which stores the end mark and closes the dialog, before any
 * store page opens.
 */
#include "game/ui/RateDialog.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/foundation/LinkSettings.h"
#include "game/foundation/SaveKey.h"

namespace game {

void RateDialog::RateBtn() {
    NoMore();
    LinkSettings::Open("store");
}

void RateDialog::NoThanksBtn() {
    NoMore();
}

void RateDialog::NoMore() {
    engine::PlayerPrefs::SetInt(SaveKey::RateCount, -1);
    Close();
}

}  // namespace game
