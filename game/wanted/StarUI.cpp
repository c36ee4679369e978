/*
 * Shows the meter's state on screen: Update pulls the slider and fill colour from the manager,
 * while the icon methods wait to be called.
 */
#include "game/wanted/StarUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ProgrammerError.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/foundation/SaveKey.h"
#include "game/wanted/StarManager.h"

namespace game {

void StarUI::Awake() {
    // sliderFill and starIconAnim are not required, hence the checks where they are used.
    engine::CheckRequired(*this, starManager && levelTxt && starIcon && valueSlider && levelRecordTxt,
                          "its manager, level text, icon, slider and record text");
}

void StarUI::Start() {
    levelRecordTxt->text = RecordText(engine::PlayerPrefs::GetInt(SaveKey::Record_StarLevel));
    levelRecordTxt->gameObject().SetActive(false);
}

void StarUI::Update() {
    // Following the meter this way does not trigger the slider's change callbacks.
    valueSlider->SetValueWithoutNotify(starManager->GetSliderValue());
    if (sliderFill) {
        sliderFill->color = starManager->GetLevel() >= 1 ? sliderColor_red : sliderColor_yellow;
    }
}

void StarUI::ChangeStarIconColor(int type) {
    // A type other than BATTLE gives the normal colour.
    starIcon->color = type == BATTLE ? starIcon_battle : starIcon_normal;
}

void StarUI::PlayIcon(const char* trigger) {
    if (starIconAnim) {
        starIconAnim->SetTrigger(trigger);
    }
}

std::string StarUI::RecordText(int record) {
    return "Record\nLv " + std::to_string(record);
}

}  // namespace game
