#include "game/content/StageHud.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/PlayerTemplate.h"
#include "game/content/UiKit.h"
#include "game/foundation/AssetContainer.h"
#include "game/player/ActionBtn.h"
#include "game/player/CamParent_Player.h"

namespace game {

using engine::Color;

namespace {

using Anchor = UiKit::Anchor;

// Dark like the other HUD buttons, so the white label reads over a bright street.
const Color kButtonTone(0.0f, 0.0f, 0.0f, 0.6f);

ActionBtn& BuildActionBtn(engine::Transform& human) {
    // Above the attack button, in the thumb's reach of the right-hand group.
    engine::RectTransform& rt =
        UiKit::Anchored("ActionBtn", human, Anchor::BottomRight, {400.0f, 660.0f}, {230.0f, 110.0f});
    engine::Button& button = UiKit::MakeButton(rt, kButtonTone, "", 34.0f);
    auto& btn = rt.gameObject().AddComponent<ActionBtn>();
    btn.btnTxt = rt.transform().Find("ActionBtnLabel")->gameObject().GetComponent<engine::Text>();
    engine::Ref<ActionBtn> ref = btn;
    button.onClick.push_back([ref] {
        if (ActionBtn* b = ref.get()) {
            b->OnClick();
        }
    });
    rt.gameObject().SetActive(false);
    return btn;
}

}  // namespace

StageHud BuildStageHud(engine::Transform& human) {
    return {BuildActionBtn(human)};
}

void WireStageHud(const StageHud& stage, engine::GameObject& player, AssetContainer& container) {
    ActionBtn& btn = *stage.actionBtn;
    CamParent_Player* rig = FindPlayerRig(player);
    ENGINE_ASSERT(rig, "WireStageHud: the player has no camera rig");
    btn.SetPlayer(player, rig->transform());
    btn.uiInPlay = container.uiInPlay;
    btn.generalSE = container.generalSE;
    btn.stageManager = container.stageManager;
    container.actionBtn = btn;
}

}  // namespace game
