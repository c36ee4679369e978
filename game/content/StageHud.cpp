#include "game/content/StageHud.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/UiKit.h"
#include "game/content/PlayerTemplate.h"
#include "game/foundation/AssetContainer.h"
#include "game/player/ActionBtn.h"
#include "game/player/CamParent_Player.h"

namespace game {

using engine::Color;
using engine::Vector2;

namespace {

constexpr Vector2 kBottomRight{1.0f, 0.0f};

ActionBtn& BuildActionBtn(engine::Transform& human) {
    engine::RectTransform& rt = UiKit::Place("ActionBtn", human, kBottomRight, {-640.0f, 440.0f}, {230.0f, 110.0f});
    engine::Button& button = UiKit::MakeButton(rt, Color(0.10f, 0.45f, 0.85f, 0.75f), "", 34.0f);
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
