/*
 * Runs the held item's meals and throws in two timed halves and keeps the buttons in step with
 * what is held. Eat and PreThrow each start an animation and use Invoke to schedule the second
 * half: FinishEat applies the effect, Throw lets the item go. A meal gives up the item at its
 * start, so what FinishEat needs is copied into fields first; a throw keeps the item until the
 * delay ends.
 */
#include "game/player/PlayerItem.h"

#include "engine/core/ProgrammerError.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/character/CharaAnim.h"
#include "game/character/RefHolder.h"
#include "game/combat/AttackedData.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/DynamicLocalizer.h"
#include "game/player/PlayerStatus.h"
#include "game/sound/GeneralSE.h"
#include "game/ui/UIinPlay.h"
#include "game/world/ItemHolder.h"
#include "game/world/ItemParam.h"

namespace game {

// A generalSE that is already set wins, then the RefHolder's, then the asset container's. Only
// playerStatus is required, because FinishEat uses it unchecked; the sound and HUD references are
// tested at each use.
void PlayerItem::Awake() {
    if (!playerStatus) {
        playerStatus = GetComponent<PlayerStatus>();
    }
    engine::CheckRequired(*this, playerStatus != nullptr, "the figure's PlayerStatus");
    if (!generalSE) {
        if (auto* refs = GetComponent<RefHolder>()) {
            generalSE = refs->generalSE;
        }
    }
    auto* container = engine::FindObjectOfType<AssetContainer>();
    if (container && !generalSE) {
        generalSE = container->generalSE;
    }
    if (container && !uiInPlay) {
        uiInPlay = container->uiInPlay;
    }
}

void PlayerItem::SetItem(ItemHolder* item) {
    CharaItem::SetItem(item);
    ShowBtns(true);
}

void PlayerItem::Release() {
    // ShowBtns returns early when nothing is held, so the buttons have to be hidden before the
    // item is let go.
    ShowBtns(false);
    CharaItem::Release();
}

void PlayerItem::ShowBtns(bool show) const {
    if (!Having()) {
        return;
    }
    if (throwBtn) {
        throwBtn->SetActive(show);
    }
    if (eatBtn) {
        eatBtn->SetActive(show);
    }
}

void PlayerItem::ShowHideItem(bool on) const {
    if (Having()) {
        havingItem->gameObject().SetActive(on);
    }
}

void PlayerItem::Eat() {
    if (!Having() || eating) {
        return;
    }
    eating = true;
    ShowBtns(false);
    ItemParam* param = havingItem->Param();
    auto* anim = GetComponent<CharaAnim>();
    if (anim) {
        anim->SetAnim(param && param->type == ItemParam::Type::Food ? CharaAnim::EAT : CharaAnim::DRINK);
    }
    // Copied before havingItem is cleared, since FinishEat runs 1.8 s later without the item. An
    // item without parameters counts as nutrition 0.
    nutrition = param ? param->nutrition : 0;
    owned = havingItem->owned;
    havingItem->Eaten(EAT_DURATION);
    havingItem = nullptr;
    Invoke(
        "FinishEat", [this] { FinishEat(); }, EAT_DURATION);
}

void PlayerItem::FinishEat() {
    eating = false;
    const auto hurt = [this](int amount) {
        playerStatus->Attacked(AttackedData(Damager::Source::Player, static_cast<float>(amount)));
        if (generalSE) {
            generalSE->Play(GeneralSE::Poison);
        }
    };
    // With life 50 and nutrition 20, an owned item gives 70; a found one does so on draws 1 and 2,
    // while draw 0 turns it into an attack of 20. Nutrition -15 is an attack of 15, owned or not.
    if (nutrition < 0) {
        hurt(-nutrition);
    } else if (owned || engine::Random::Range(0, 3) != 0) {
        playerStatus->ChangeLife(static_cast<float>(nutrition));
        if (generalSE) {
            generalSE->Play(GeneralSE::Recover);
        }
    } else {
        hurt(nutrition);
        if (uiInPlay) {
            uiInPlay->ShowToast(DynamicLocalizer::Get("It spoiled!", "腐ってた！", "¡Estaba podrido!"));
        }
    }
}

void PlayerItem::PreThrow() {
    if (!Having()) {
        return;
    }
    ShowBtns(false);
    if (auto* anim = GetComponent<CharaAnim>()) {
        anim->SetAnim(CharaAnim::THROW_ITEM);
    }
    Invoke(
        "Throw", [this] { Throw(); }, THROW_DELAY);
}

void PlayerItem::Throw() {
    // Tested again because the item may have gone during the delay since PreThrow.
    if (!Having()) {
        return;
    }
    ItemHolder& holder = *havingItem;
    holder.Released();
    if (auto* body = holder.GetComponent<engine::Rigidbody>()) {
        // The sum of the two unit vectors is about 1.41 long, so the push is about 424 newtons.
        body->AddForce((transform().forward() + transform().up()) * THROW_FORCE);
    }
    holder.PreAddDamager();
    havingItem = nullptr;
}

}  // namespace game
