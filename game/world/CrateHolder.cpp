/*
 * Turns a broken crate into a one-time money pick-up. GenerateItem draws the amount, shows it and
 * sets opened_; OnTriggerEnter then pays that same amount to an object tagged Player and destroys
 * the holder.
 */
#include "game/world/CrateHolder.h"

#include <string>

#include "engine/core/ProgrammerError.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/TransMethod.h"
#include "game/sound/GeneralSE.h"
#include "game/ui/UIinPlay.h"

namespace game {

void CrateHolder::Awake() {
    engine::CheckRequired(*this, canvas && itemName, "its label");
}

void CrateHolder::GenerateItem() {
    if (!assetContainer) {
        assetContainer = engine::FindObjectOfType<AssetContainer>();
    }
    if (moneyPaper) {
        engine::Instantiate(*moneyPaper, &transform());
    }
    itemAmount = TransMethod::GetRandomFromList(moneyAmounts);
    canvas->SetActive(true);
    itemName->text = std::to_string(itemAmount);
    if (auto* col = GetComponent<engine::Collider>()) {
        col->SetEnabled(true);
    }
    // Contacts before this point are ignored, so itemAmount has been drawn by the time
    // OnTriggerEnter can pay it.
    opened_ = true;
}

void CrateHolder::OnTriggerEnter(engine::Collider& other) {
    if (!opened_ || taken_ || !other.gameObject().CompareTag("Player")) {
        return;
    }
    // Set before paying, so another contact arriving before the holder is gone cannot pay twice.
    taken_ = true;
    if (assetContainer && assetContainer->generalSE) {
        assetContainer->generalSE->Play(GeneralSE::GetItem);
    }
    TransMethod::ChangeMoney(itemAmount);
    if (assetContainer && assetContainer->uiInPlay) {
        assetContainer->uiInPlay->UpdateMoneyDisp();
    }
    engine::Destroy(gameObject());
}

}  // namespace game
