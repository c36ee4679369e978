/*
 * Runs the shop from opening to payment. Open stores the page in `state`, and SetUpPage turns that
 * into the current list and template, which UpdateList fills with offers. A clicked offer comes
 * back through OnItemBtnClicked and is held in selectedItemBtn until OKBtn buys it or another
 * offer replaces it. Ownership and money live in the saved data rather than in the dialog, so the
 * page is rebuilt from there after each purchase. Open stops time and Close resumes it, so the two
 * must be paired.
 */
#include "game/ui/BuyDialog.h"

#include <string>

#include "engine/core/Assert.h"
#include "engine/core/ProgrammerError.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveStore.h"
#include "game/combat/WeaponData.h"
#include "game/combat/WeaponManager.h"
#include "game/foundation/BuyItemData.h"
#include "game/foundation/DynamicLocalizer.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransMethod.h"
#include "game/services/AdManager.h"
#include "game/sound/GeneralSE.h"
#include "game/ui/BuyItem.h"
#include "game/ui/BuyItem_Weapon.h"
#include "game/ui/ListDialog.h"
#include "game/ui/UIinPlay.h"
#include "game/ui/WeaponSelectBtn.h"

namespace game {

void BuyDialog::Awake() {
    engine::CheckRequired(*this,
                          itemTemplate_weapon && itemTemplate_chara && sv_weapon && sv_chara &&
                              content_weapon && content_chara && weaponManager && titleTxt && confirmPanel &&
                              okBtn && cancelBtn && moneyTxt,
                          "its templates, views, lists, weapon list, title, panel, buttons and money");
    // The handlers are added once here and not in Open, where each visit to the shop would add
    // another and one press would buy several times.
    okBtn->onClick.push_back([this] { OKBtn(); });
    cancelBtn->onClick.push_back([this] { CancelBtn(); });
}

void BuyDialog::Open(State newState) {
    // The page must be stored first, because both SetUpPage and UpdateList choose by it.
    state = newState;
    DialogCommon::Open();
    if (adManager) {
        adManager->ShowBanner();
    }
    SetUpPage();
    UpdateMoneyDisp();
    UpdateList();
    TransMethod::StopTime();
}

void BuyDialog::SetUpPage() {
    sv_weapon->SetActive(false);
    sv_chara->SetActive(false);
    // Both are cleared so that a page without offers leaves them null; UpdateList takes a null
    // list as its sign to stop.
    content_current.reset();
    itemTemplate_current.reset();
    if (state == State::Chara) {
        titleTxt->text = DynamicLocalizer::Get("CHARACTER", "キャラクター", "PERSONAJE");
        sv_chara->SetActive(true);
        content_current = content_chara;
        itemTemplate_current = itemTemplate_chara;
    } else if (state == State::Gun) {
        titleTxt->text = DynamicLocalizer::Get("GUNS AND AMMO", "銃・弾薬", "FUSILES Y MUNICIONES");
        sv_weapon->SetActive(true);
        content_current = content_weapon;
        itemTemplate_current = itemTemplate_weapon;
    }
}

void BuyDialog::UpdateMoneyDisp() {
    moneyTxt->text = std::to_string(engine::PlayerPrefs::GetInt(SaveKey::Money));
}

void BuyDialog::UpdateList() {
    // Both lists are emptied, not just the current one, so no offers remain from a page shown
    // earlier.
    ListDialog::ClearContent(*content_weapon);
    ListDialog::ClearContent(*content_chara);
    if (!content_current) {
        return;  // the Melee page lists nothing
    }
    auto add = [this](int id) {
        engine::GameObject& made = engine::Instantiate(*itemTemplate_current, content_current.get());
        auto* item = made.GetComponent<BuyItem>();
        ENGINE_ASSERT(item, "the offer template's root has no BuyItem");
        // The back reference is set before Initialize, so the offer already knows its dialog while
        // it sets itself up.
        item->buyDialog = *this;
        item->Initialize(id);
    };
    if (state == State::Chara) {
        // A character's id is its index in price_chara: with three prices the ids are 0, 1 and 2,
        // and the owned ones are skipped.
        for (int i = 0; i < static_cast<int>(BuyItemData::price_chara.size()); ++i) {
            if (!engine::SaveStore::LoadBool(SaveKey::WithId(SaveKey::HaveChara, i))) {
                add(i);
            }
        }
        return;
    }
    // Ownership isn't checked here, unlike for characters, because an owned weapon stays on sale
    // as ammunition. Empty slots and other weapon types are passed over.
    for (const auto& data : weaponManager->weaponDatas) {
        if (data && (data->type == WeaponData::Type::Gun || data->type == WeaponData::Type::Bomb)) {
            add(data->id);
        }
    }
}

void BuyDialog::OnItemBtnClicked(BuyItem& btn) {
    DestroyToast();
    confirmPanel->SetActive(true);
    // The earlier offer may no longer exist, so it is fetched through the Ref and tested. Clicking
    // the same offer again skips the reset, and its colour is simply set once more below.
    if (BuyItem* previous = selectedItemBtn.get(); previous && previous != &btn && previous->background) {
        previous->background->color = unselectedColor;
    }
    selectedItemBtn = btn;
    if (btn.background) {
        btn.background->color = selectedColor;
    }
}

void BuyDialog::CancelBtn() {
    DestroyToast();
    confirmPanel->SetActive(false);
    // Only the highlight is removed. selectedItemBtn keeps its value, and the next click on an
    // offer replaces it.
    if (BuyItem* selected = selectedItemBtn.get(); selected && selected->background) {
        selected->background->color = unselectedColor;
    }
}

void BuyDialog::OKBtn() {
    BuyItem* item = selectedItemBtn.get();
    if (!item) {
        return;  // the panel is shown only with a selection; a stray press buys nothing
    }
    // Having exactly the price is enough: with a price of 500, 500 buys and 499 is refused. The
    // refusal leaves the panel and the selection as they are.
    if (engine::PlayerPrefs::GetInt(SaveKey::Money) < item->price) {
        ShowToast(DynamicLocalizer::Get("You do not have enough money.", "金が足りません",
                                        "No hay suficientes monedas."));
        return;
    }
    // The offer is read for its id and price before UpdateList below, which clears the list the
    // offer belongs to.
    RecordPurchase(*item);
    TransMethod::ChangeMoney(-item->price);
    UpdateMoneyDisp();
    if (uiInPlay) {
        uiInPlay->UpdateMoneyDisp();
    }
    // Dropping the selection makes a second press of the button return at the check above instead
    // of paying again.
    selectedItemBtn.reset();
    confirmPanel->SetActive(false);
    ShowToast(DynamicLocalizer::Get("Thank you!", "ありがとうございます！", "¡Gracias!"));
    if (se) {
        se->Play(GeneralSE::Register);
    }
    // Comes after the purchase is saved, since the rebuilt list reads ownership from the store.
    UpdateList();
}

void BuyDialog::RecordPurchase(const BuyItem& item) {
    if (state == State::Chara) {
        engine::SaveStore::Save(SaveKey::WithId(SaveKey::HaveChara, item.id), true);
        return;
    }
    // The stored flag decides what is sold, so it is read before it is set. For a weapon with a
    // cartonContent of 30, the first purchase records ownership and adds no ammunition here; the
    // second adds 30 rounds.
    if (engine::SaveStore::LoadBool(SaveKey::WithId(SaveKey::HaveWeapon, item.id))) {
        TransMethod::AddAmmo(item.id, weaponManager->Get(item.id)->cartonContent);
        if (weaponSelectBtn) {
            weaponSelectBtn->UpdateBtnDisp();
        }
        return;
    }
    engine::SaveStore::Save(SaveKey::WithId(SaveKey::HaveWeapon, item.id), true);
}

void BuyDialog::Close() {
    confirmPanel->SetActive(false);
    ListDialog::ClearContent(*content_weapon);
    ListDialog::ClearContent(*content_chara);
    // Without this, the next visit would begin with a selection left over from this one.
    selectedItemBtn.reset();
    DestroyToast();
    DialogCommon::Close();
    if (adManager) {
        adManager->HideBanner();
    }
    TransMethod::ResumeTime();
}

void BuyDialog::ShowToast(const std::string& text) const {
    // The play HUD is optional: without it the shop still works, but shows no messages.
    if (uiInPlay) {
        uiInPlay->ShowToast(text);
    }
}

void BuyDialog::DestroyToast() const {
    if (uiInPlay) {
        uiInPlay->DestroyToast();
    }
}

}  // namespace game
