#include "game/mission/ShowRateDialog.h"

#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/foundation/TransData.h"
#include "game/foundation/TransMethod.h"
#include "game/ui/RateDialog.h"

namespace game {

void ShowRateDialog::Show() {
    const int stored = engine::PlayerPrefs::GetInt("RATE_COUNT", 2);
    if (stored == -1 || TransMethod::IsP20lite() || !TransMethod::MeetRateDialogClearCondition() ||
        engine::Device::platform() == "iPhone") {
        return;
    }
    int count = stored + 1;
    if (count >= TransData::FREQ_RATE_DIALOG) {
        if (rateDialog) {
            rateDialog->Open();
        }
        count = 0;
    }
    engine::PlayerPrefs::SetInt("RATE_COUNT", count);
}

}  // namespace game
