/*
 * Tracks the spots the player is standing in and runs the action of the one offered. Open and
 * Leave maintain that list, and OnClick passes the button to the spot's Act, which calls back into
 * operations such as Sleep, PickUp or Talk. SetPlayer has to come first, since these use the
 * player's parts, and whatever needs actionObj must read it before Close clears it. Sleep closes
 * early and carries on through delayed calls that end in a scene reload.
 */
#include "game/player/ActionBtn.h"

#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Text.h"
#include "game/character/CharaAnim.h"
#include "game/character/RefHolder.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/combat/EquipWeapon.h"
#include "game/foundation/DynamicLocalizer.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransData.h"
#include "game/foundation/TransMethod.h"
#include "game/mission/ActManager.h"
#include "game/npc/NamedCtrl.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerItem.h"
#include "game/player/PlayerStatus.h"
#include "game/sound/GeneralSE.h"
#include "game/ui/UIinPlay.h"
#include "game/vehicle/ControlSwitch.h"
#include "game/world/ItemHolder.h"
#include "game/world/StageGenerator.h"
#include "game/world/StageManager.h"
#include "game/world/TimeManager.h"

namespace game {

namespace {

/// The component `T` on the parent of `spot`'s object, or null.
template <class T>
T* OnParent(const ActionObj& spot) {
    engine::Transform* parent = spot.transform().parent();
    return parent ? parent->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void ActionBtn::SetPlayer(engine::GameObject& figure, engine::Transform& camParent) {
    player = figure;
    cc = figure.GetComponent<engine::CharacterController>();
    playerAnim = figure.GetComponent<CharaAnim>();
    equipWeapon = figure.GetComponent<EquipWeapon>();
    attackCtrlPlayer = figure.GetComponent<AttackCtrlPlayer>();
    playerItem = figure.GetComponent<PlayerItem>();
    playerController = figure.GetComponent<PlayerController>();
    mainCamParent = camParent;
    auto* refs = figure.GetComponent<RefHolder>();
    // These four parts are required here. The weapon, attack and item parts may be absent at this
    // point, and PickUp checks them before use.
    ENGINE_ASSERT(refs && cc && playerAnim && playerController, "ActionBtn: the figure is not a player");
    refs->actionBtn = *this;
    playerController->actionBtn = *this;
}

// [SECTION] offer

void ActionBtn::Open(ActionObj& spot) {
    // Erasing first keeps a spot in the list once and moves a re-entered one to the end: with A, B
    // listed, opening A gives B, A.
    std::erase(around_, engine::Ref<ActionObj>(spot));
    around_.emplace_back(spot);
    actionObj = spot;
    offered_ = spot.type;
    gameObject().SetActive(true);
    if (btnTxt) {
        const Texts& label = LABELS[static_cast<std::size_t>(spot.type)];
        btnTxt->text = DynamicLocalizer::Get(label.en, label.jp, label.es);
    }
}

void ActionBtn::Leave(ActionObj& spot) {
    std::erase(around_, engine::Ref<ActionObj>(spot));
    // Spots destroyed or deactivated while listed are dropped too, so the fallback below cannot
    // pick one of them.
    std::erase_if(around_,
                  [](const engine::Ref<ActionObj>& s) { return !s || !s->gameObject().activeInHierarchy(); });
    if (around_.empty()) {
        Close();
        return;
    }
    // Refers to the spot itself, not to the list entry: Open erases and re-adds that entry, which
    // would leave a reference into the list dangling.
    ActionObj& latest = *around_.back();
    Open(latest);
}

void ActionBtn::Close() {
    around_.clear();
    actionObj = nullptr;
    offered_.reset();
    gameObject().SetActive(false);
}

void ActionBtn::OnClick() {
    if (!offered_) {
        return;
    }
    // offered_ outlives the spot's object, which is how a press can tell a vanished talk partner
    // from no offer at all. Other kinds close without a message.
    if (!actionObj) {
        if (*offered_ == ActionObj::Type::Talk) {
            Toast(TOAST_CANNOT_TALK);
        }
        Close();
        return;
    }
    actionObj->Act(*this);
}

void ActionBtn::Toast(const Texts& texts) const {
    ENGINE_ASSERT(uiInPlay, "ActionBtn: no play HUD for the toast");
    uiInPlay->ShowToast(DynamicLocalizer::Get(texts.en, texts.jp, texts.es));
}

// [SECTION] sleep and change

void ActionBtn::Sleep() {
    if (ActManager::IsOnAct()) {
        Toast(TOAST_SLEEP_IN_MISSION);
        return;
    }
    Close();
    engine::SaveStore::Save(SaveKey::PlayerLife, PlayerStatus::LIFE_MAX);  // the player wakes healed
    LieDown();
    // Asleep until the reload: the movement stick no longer moves the figure off the bed.
    playerController->SetEnabled(false);
    if (sleepCam) {
        sleepCam->SetActive(true);
    }
    if (bgmFadeOut) {
        bgmFadeOut();
    }
    if (generalSE) {
        generalSE->Play(GeneralSE::Sleep);
    }
    TimeManager::timeForward = SLEEP_MINUTES;
    // Black comes 0.5 s after lying down and the reload 2.5 s after that, 3 s in all. The reload
    // is queued even when there is no panel to show.
    Invoke(
        "Blackout",
        [this] {
            if (blackout) {
                blackout->SetActive(true);
            }
            Invoke(
                "Wake", [] { TransMethod::ReloadScene(); }, SLEEP_RELOAD_DELAY);
        },
        SLEEP_BLACKOUT_DELAY);
}

void ActionBtn::LieDown() {
    playerAnim->SetAnim(CharaAnim::LIE);
    if (!bed) {
        engine::Log::Error("ActionBtn: no bed to lie on");
        return;
    }
    // SLEEP_POS is measured from the bed, so the parent must be set before the local position and
    // rotation.
    player->transform().SetParent(bed.get(), false);
    // An enabled character controller can override a direct change of its transform, so it is off
    // during the placement.
    cc->SetEnabled(false);
    player->transform().SetLocalPosition(SLEEP_POS);
    player->transform().SetLocalRotation(engine::Quaternion::identity);
    cc->SetEnabled(true);
}

void ActionBtn::EditChara() {
    if (ActManager::IsOnAct()) {
        Toast(TOAST_CHANGE_IN_MISSION);
        return;
    }
    ENGINE_ASSERT(stageGenerator && stageManager, "ActionBtn: no stage to leave");
    stageGenerator->TempSavePlayerPos();
    TransData::isFixedPlayerInitPos = true;
    stageManager->SceneTransition("Edit");
}

// [SECTION] move, pick up, talk

void ActionBtn::Move(const engine::Transform& to) {
    playerController->Warp(to.position());  // also closes the button
    if (mainCamParent) {
        // Read after the warp, so the pivot follows the player's new position rather than the old
        // one.
        mainCamParent->SetPosition(player->transform().position());
    }
    Close();
}

void ActionBtn::PickUp() {
    ENGINE_ASSERT(playerItem, "ActionBtn: the player has no item handling");
    if (playerItem->eating) {
        Toast(TOAST_EATING);
        return;
    }
    // Looked up before Close, which clears actionObj.
    auto* item = OnParent<ItemHolder>(*actionObj);
    if (!item) {
        engine::Log::Error("ActionBtn: the item spot '", actionObj->gameObject().name,
                           "' sits on no item holder");
        Close();
        return;
    }
    if (equipWeapon && equipWeapon->aiming && attackCtrlPlayer) {
        attackCtrlPlayer->AimBtn();  // the aim button's toggle turns aiming off
    }
    // The old item is let go before SetItem registers the new one.
    if (playerItem->Having()) {
        playerItem->Release();
    }
    item->PickedUp();
    playerAnim->SetAnim(CharaAnim::PICKUP);
    item->Held(*player);
    playerItem->SetItem(item);
    Close();
}

void ActionBtn::Talk() {
    if (auto* named = OnParent<NamedCtrl>(*actionObj)) {
        named->DispSerif();
    } else {
        engine::Log::Error("ActionBtn: the talk spot '", actionObj->gameObject().name,
                           "' sits on no named person");
    }
    // Reached on both paths, so a spot without a named person also loses its button after the
    // error is logged.
    Close();
}

void ActionBtn::GetInVehicle() {
    ENGINE_ASSERT(controlSwitch, "ActionBtn: no boarding switch wired");
    controlSwitch->GetIn();
    Close();
}

}  // namespace game
