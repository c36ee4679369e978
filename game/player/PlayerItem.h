#pragma once
// PlayerItem: the player's held item (from the city or a drop): eating or drinking it, throwing it
// at people, and the throw and eat buttons shown while one is held and the player is not aiming.
//
// Finishing a meal, first matching row:
//   nutrition < 0 (poison)                       an attack of -nutrition on the player, "poison"
//   the item was owned, or a draw 0..2 is not 0   life += nutrition, "recover"
//   otherwise (1 in 3 for found food)             an attack of nutrition, "poison", toast "It spoiled!"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/character/CharaItem.h"
#include "game/world/ItemHolder.h"  // CharaItem::Having reads a Ref<ItemHolder>

namespace game {

class GeneralSE;
class PlayerStatus;
class UIinPlay;

class PlayerItem : public CharaItem {
  public:
    /// Seconds from the start of a meal to its effect.
    static constexpr float EAT_DURATION = 1.8f;
    /// Seconds from the throw button to the release.
    static constexpr float THROW_DELAY = 0.4f;
    /// Force on the thrown item along (figure forward + figure up): a 45 degree arc, newtons.
    static constexpr float THROW_FORCE = 300.0f;

    /// The throw and eat buttons' objects (set by the scene).
    engine::Ref<engine::GameObject> throwBtn;
    engine::Ref<engine::GameObject> eatBtn;
    /// Fetched from the figure at set-up (required).
    engine::Ref<PlayerStatus> playerStatus;
    /// The sound catalogue, taken from the figure's RefHolder (or the scene's asset container) at
    /// set-up.
    engine::Ref<GeneralSE> generalSE;
    /// A meal is in progress (pick-ups are refused meanwhile).
    bool eating = false;
    /// For the toast; taken from the scene's asset container at set-up when unset.
    engine::Ref<UIinPlay> uiInPlay;
    /// The value and the owned flag of the item being eaten.
    int nutrition = 0;
    bool owned = false;

    /// Holds `item` and shows the buttons.
    void SetItem(ItemHolder* item) override;
    /// Hides the buttons and lets the held item fall.
    void Release() override;
    /// Only while an item is held: shows or hides both buttons.
    void ShowBtns(bool show) const;
    /// Only while an item is held: shows or hides the item itself.
    void ShowHideItem(bool on) const;
    /// Starts a meal of the held item ("Eat" for food, "Drink" otherwise); FinishEat follows.
    void Eat();
    /// The meal's effect (table above).
    void FinishEat();
    /// Starts a throw ("ThrowItem"); Throw follows THROW_DELAY later.
    void PreThrow();
    /// Releases the held item, pushes it forward and up, and arms it.
    void Throw();

  protected:
    void Awake() override;
};

}  // namespace game
