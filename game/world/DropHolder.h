#pragma once
// DropHolder: what a defeated fighter leaves: money, ammunition or a health kit, taken by walking
// into its trigger volume. At its start it decides its content and stays hidden for APPEAR_DELAY s.
//
// Content by a draw d uniform over 0..4:
//   ammunition is useful (from the wanted level, or the player owns weaponID):
//       d 0-1 ammunition, d 2 health kit, d 3-4 money
//   otherwise: d 0 health kit, else money

#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "game/combat/WeaponId.h"

namespace game {

class AssetContainer;
class WeaponManager;

class DropHolder : public engine::Behaviour {
  public:
    enum class Type { Money = 0, Ammo = 1, Health = 2 };

    /// Seconds the drop stays hidden after it is placed.
    static constexpr float APPEAR_DELAY = 2.0f;
    /// Amounts drawn uniformly: life for a health kit, money for a money drop.
    static constexpr std::array<int, 5> HEALTH_AMOUNTS = {30, 30, 30, 30, 60};
    static constexpr std::array<int, 7> MONEY_AMOUNTS = {30, 30, 30, 30, 40, 40, 50};
    /// An ammunition drop holds the weapon's carton content divided by this (integer division).
    static constexpr int AMMO_DIVISOR = 3;

    Type type = Type::Money;
    /// The weapon whose ammunition an ammo drop holds (set by the fighter).
    int weaponID = WeaponId::BareHands;
    /// The fighter was sent by the wanted level.
    bool isFromStar = false;
    /// The visible contents (set by the template).
    std::shared_ptr<const engine::Template> moneyPaper;
    std::shared_ptr<const engine::Template> ammoBox;
    std::shared_ptr<const engine::Template> healthKit;
    /// The weapon's name on an ammo drop; hidden otherwise.
    engine::Ref<engine::Text> nameTxt;
    int amount = 0;
    /// The amount on the drop's label.
    engine::Ref<engine::Text> amountTxt;
    engine::Color moneyTxtColor{1.0f, 0.85f, 0.2f, 1.0f};
    /// The scene's weapon list (set by the fighter; found through the asset container when unset).
    engine::Ref<WeaponManager> weaponManager;

    void SetWeaponID(int id) { weaponID = id; }
    /// Decides the content (above) and shows it.
    void Generate();

    /// Only the player counts: health heals, ammunition is stored, money is paid; then the drop goes.
    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    void Start() override;

  private:
    void MakeHealth();
    void MakeMoney();
    void MakeAmmo();
    void ShowContent(const std::shared_ptr<const engine::Template>& model) const;
    bool AmmoIsUseful() const;
    AssetContainer* Container() const;
    bool taken_ = false;
};

}  // namespace game
