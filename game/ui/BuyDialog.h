#pragma once
// BuyDialog: the shop, opened by talking to a clerk. It freezes the game while open and lists the
// offers of one page: guns, bombs and their ammunition (Gun), or the characters not yet owned (Chara;
// Melee lists nothing). Picking an offer shows the confirmation panel; confirming pays and records
// the purchase in the progress store at once, then rebuilds the list, so a bought character goes and
// a bought weapon turns into its ammunition offer. Not having the money is the only refusal: a toast,
// and nothing changes.
//
// Control names: "BuyOKBtn", "BuyCancelBtn" (the confirmation), "BuyCloseBtn", offers "BuyItem_<id>".

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/DialogCommon.h"

namespace game {

class AdManager;
class BuyItem;
class GeneralSE;
class UIinPlay;
class WeaponManager;
class WeaponSelectBtn;

class BuyDialog : public DialogCommon {
  public:
    enum class State { Gun = 0, Melee = 1, Chara = 2 };

    std::shared_ptr<const engine::Template> itemTemplate_current;
    std::shared_ptr<const engine::Template> itemTemplate_weapon;
    std::shared_ptr<const engine::Template> itemTemplate_chara;
    /// The two scroll views; the open page shows one.
    engine::Ref<engine::GameObject> sv_weapon;
    engine::Ref<engine::GameObject> sv_chara;
    engine::Ref<engine::Transform> content_current;
    engine::Ref<engine::Transform> content_weapon;
    engine::Ref<engine::Transform> content_chara;
    engine::Ref<WeaponManager> weaponManager;
    State state = State::Gun;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::GameObject> confirmPanel;
    engine::Color selectedColor{0.85f, 0.55f, 0.1f, 1.0f};
    /// The colour of an offer that is not selected.
    engine::Color unselectedColor = engine::Color::black;
    engine::Ref<BuyItem> selectedItemBtn;
    engine::Ref<engine::Button> cancelBtn;
    engine::Ref<engine::Button> okBtn;
    engine::Ref<UIinPlay> uiInPlay;
    engine::Ref<engine::Text> moneyTxt;
    /// Redrawn after buying ammunition; none in a scene without it.
    engine::Ref<WeaponSelectBtn> weaponSelectBtn;
    engine::Ref<GeneralSE> se;
    /// Shows the banner while the shop is open; none in a scene without ads.
    engine::Ref<AdManager> adManager;

    /// Opens on page `newState` (see the class comment).
    void Open(State newState);
    /// Opens the gun page.
    void BuyBtn() { Open(State::Gun); }
    /// Closes: no selection panel, no offers, no toast, time resumes.
    void Close();
    /// Selects `btn` and asks for confirmation.
    void OnItemBtnClicked(BuyItem& btn);
    /// Buys the selected offer, or refuses with a toast when the money is short.
    void OKBtn();
    /// Hides the confirmation; the offer stays selected.
    void CancelBtn();

  protected:
    void Awake() override;

  private:
    void SetUpPage();
    void UpdateMoneyDisp();
    void UpdateList();
    void RecordPurchase(const BuyItem& item);
    void ShowToast(const std::string& text) const;
    void DestroyToast() const;
};

}  // namespace game
