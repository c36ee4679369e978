/*
 * Builds a drop at start and pays it out on contact. Generate picks one of the three Make methods,
 * each of which records type and amount and fills the labels; OnTriggerEnter later reads type,
 * amount and, for ammunition, weaponID to decide what the player gets. The fighter's settings
 * (isFromStar, weaponID, weaponManager) must be in place before Start runs, since the content is
 * drawn there.
 */
#include "game/world/DropHolder.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/platform/SaveStore.h"
#include "game/combat/WeaponData.h"
#include "game/combat/WeaponId.h"
#include "game/combat/WeaponManager.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/LangNum.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransMethod.h"
#include "game/player/PlayerStatus.h"
#include "game/sound/GeneralSE.h"
#include "game/ui/UIinPlay.h"
#include "game/ui/WeaponSelectBtn.h"

namespace game {

namespace {

template <std::size_t N>
int Draw(const std::array<int, N>& amounts) {
    // The upper bound of Range is exclusive, so the index stays within 0 to N-1. Repeated entries
    // act as weights: HEALTH_AMOUNTS gives 30 with chance 4/5 and 60 with chance 1/5.
    return amounts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(N)))];
}

bool OwnsWeapon(int id) {
    // A weapon with no saved entry counts as not owned.
    return engine::SaveStore::LoadBool(SaveKey::WithId(SaveKey::HaveWeapon, id), false);
}

}  // namespace

void DropHolder::Start() {
    engine::CheckRequired(*this, nameTxt && amountTxt, "its name and amount labels");
    // The content is built before hiding, so the model, a child of this object, is hidden with it
    // and appears together with the labels when Show fires.
    Generate();
    gameObject().SetActive(false);
    Invoke(
        "Show", [this] { gameObject().SetActive(true); }, APPEAR_DELAY);
}

AssetContainer* DropHolder::Container() const {
    return engine::FindObjectOfType<AssetContainer>();
}

bool DropHolder::AmmoIsUseful() const {
    return isFromStar || OwnsWeapon(weaponID);
}

void DropHolder::Generate() {
    const int d = engine::Random::Range(0, 5);
    if (AmmoIsUseful()) {
        if (d <= 1) {
            MakeAmmo();
        } else if (d == 2) {
            MakeHealth();
        } else {
            MakeMoney();
        }
    } else if (d == 0) {
        MakeHealth();
    } else {
        MakeMoney();
    }
}

void DropHolder::ShowContent(const std::shared_ptr<const engine::Template>& model) const {
    if (model) {
        engine::Instantiate(*model, &transform());
    }
}

void DropHolder::MakeHealth() {
    type = Type::Health;
    ShowContent(healthKit);
    nameTxt->gameObject().SetActive(false);
    amount = Draw(HEALTH_AMOUNTS);
    amountTxt->text = std::to_string(amount);
    amountTxt->color = engine::Color::white;
}

void DropHolder::MakeMoney() {
    type = Type::Money;
    ShowContent(moneyPaper);
    nameTxt->gameObject().SetActive(false);
    amount = Draw(MONEY_AMOUNTS);
    amountTxt->text = std::to_string(amount);
    amountTxt->color = moneyTxtColor;
}

void DropHolder::MakeAmmo() {
    type = Type::Ammo;
    ShowContent(ammoBox);
    if (!weaponManager) {
        if (AssetContainer* container = Container()) {
            weaponManager = container->weaponManager;
        }
    }
    auto record = [this](int id) {
        // Prefers the scene's weapon list and falls back to the general lookup when there is none;
        // the result can be null, which the callers below check.
        return weaponManager ? weaponManager->Get(id) : TransMethod::GetWeaponData(id);
    };
    // A drop from the wanted level swaps the fighter's weapon for a random one the player owns, so
    // the ammunition can be used. The loop starts one above BareHands to leave that entry out. If
    // nothing is owned, weaponID keeps the value it had.
    if (isFromStar) {
        std::vector<int> owned;
        for (int id = WeaponId::BareHands + 1; id <= WeaponId::Max; ++id) {
            if (record(id) && OwnsWeapon(id)) {
                owned.push_back(id);
            }
        }
        if (!owned.empty()) {
            weaponID = TransMethod::GetRandomFromList(owned);
        }
    }
    const auto data = record(weaponID);
    if (data) {
        nameTxt->text = data->names[static_cast<std::size_t>(LangNum::Get())];
    }
    // Integer division rounds down: a carton of 50 would give 50 / 3 = 16. Without a weapon record
    // the amount is 0 and the name label keeps its earlier text.
    amount = data ? data->cartonContent / AMMO_DIVISOR : 0;
    amountTxt->text = "x " + std::to_string(amount);
}

void DropHolder::OnTriggerEnter(engine::Collider& other) {
    if (taken_ || !other.gameObject().CompareTag("Player")) {
        return;
    }
    // Blocks a second payout if another contact arrives before the destruction below takes effect.
    taken_ = true;
    AssetContainer* container = Container();
    GeneralSE* se = container ? container->generalSE.get() : nullptr;
    if (type == Type::Health) {
        if (auto* status = other.gameObject().GetComponent<PlayerStatus>()) {
            status->ChangeLife(static_cast<float>(amount));
        }
        if (se) {
            se->Play(GeneralSE::Recover);
        }
    } else if (type == Type::Ammo) {
        TransMethod::AddAmmo(weaponID, amount);
        if (container && container->weaponSelectBtn) {
            // Comes after AddAmmo, so the button is refreshed against the new stock.
            container->weaponSelectBtn->UpdateBtnDisp();
        }
        if (se) {
            se->Play(GeneralSE::GetItem);
        }
    } else {
        TransMethod::ChangeMoney(amount);
        if (container && container->uiInPlay) {
            container->uiInPlay->UpdateMoneyDisp();
        }
        if (se) {
            se->Play(GeneralSE::GetItem);
        }
    }
    engine::Destroy(gameObject());
}

}  // namespace game
