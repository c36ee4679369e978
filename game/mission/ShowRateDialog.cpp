/*
 * Counts entries to the city in a stored number and opens the rating dialog when the count reaches
 * the threshold.
 */
#include "game/mission/ShowRateDialog.h"

#include "engine/core/ProgrammerError.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransData.h"
#include "game/foundation/TransMethod.h"
#include "game/ui/RateDialog.h"

namespace game {

void ShowRateDialog::Awake() {
    engine::CheckRequired(*this, static_cast<bool>(rateDialog), "the rating dialog");
}

void ShowRateDialog::Show() {
    // The default of 2 makes the first counted entry 3, which is already due; after the reset to 0
    // it takes three more.
    const int stored = engine::PlayerPrefs::GetInt(SaveKey::RateCount, 2);
    // These cases return before the count is written, so such entries don't count and a stored -1
    // stays.
    if (stored == -1 || TransMethod::IsP20lite() || !TransMethod::MeetRateDialogClearCondition() ||
        engine::Device::platform() == "iPhone") {
        return;
    }
    int count = stored + 1;
    if (count >= TransData::FREQ_RATE_DIALOG) {
        rateDialog->Open();
        count = 0;
    }
    engine::PlayerPrefs::SetInt(SaveKey::RateCount, count);
}

}  // namespace game
