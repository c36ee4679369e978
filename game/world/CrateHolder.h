#pragma once
// CrateHolder: the parent of a Crate and, once the crate breaks, the money pick-up: bank notes, a
// world-space label with the amount, and its own trigger volume (switched off until then). The
// player walking into it takes the money.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Text.h"

namespace game {

class AssetContainer;

class CrateHolder : public engine::Behaviour {
  public:
    /// The world-space label over the money, hidden until the crate breaks (set by the template).
    engine::Ref<engine::GameObject> canvas;
    /// The bank notes shown when the crate breaks.
    std::shared_ptr<const engine::Template> moneyPaper;
    /// The label's text: the amount (set by the template).
    engine::Ref<engine::Text> itemName;
    /// The money inside, drawn when the crate breaks.
    int itemAmount = 0;
    /// Drawn from uniformly: 100 with chance 5/8, 200 with 2/8, 300 with 1/8.
    std::vector<int> moneyAmounts{100, 100, 100, 100, 100, 200, 200, 300};
    /// Found when the crate breaks: the sound catalogue and the HUD.
    engine::Ref<AssetContainer> assetContainer;

    /// Puts the money out: notes under the holder, the amount drawn and shown on the label, the
    /// holder's trigger switched on.
    void GenerateItem();

    /// Only the player counts: "getItem", the money paid and shown, the holder destroyed.
    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    /// Checks the template's label (required).
    void Awake() override;

  private:
    bool opened_ = false;
    bool taken_ = false;
};

}  // namespace game
