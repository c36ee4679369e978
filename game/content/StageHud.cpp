/*
 * Creates the stage's HUD controls first and connects them afterwards. BuildStageHud makes the
 * elements and returns references to them in a StageHud, which holds no behaviour of its own. The
 * two wiring functions take that struct and attach the pieces to the player, the AssetContainer
 * and the ActManager, so they need a finished StageHud and a container whose managers are already
 * in place. Button handlers hold engine::Ref handles and test them when pressed, so a press after
 * the target has gone does nothing.
 */
#include "game/content/StageHud.h"

#include <functional>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/PlayerTemplate.h"
#include "game/content/UiKit.h"
#include "game/foundation/AssetContainer.h"
#include "game/mission/ActManager.h"
#include "game/player/ActionBtn.h"
#include "game/player/CamParent_Player.h"
#include "game/world/StageManager.h"

namespace game {

using engine::Color;
using engine::RectTransform;

namespace {

using Anchor = UiKit::Anchor;
using Words = UiKit::Words;

// Dark like the other HUD controls, so the white labels read over a bright street.
const Color kButtonTone(0.0f, 0.0f, 0.0f, 0.6f);
const Color kPanelTone(0.0f, 0.0f, 0.0f, 0.6f);
const Color kDialogTone(0.0f, 0.0f, 0.0f, 0.85f);
const Color kCostColor(1.0f, 0.62f, 0.62f, 1.0f);

// The empty caption counts as not localised, so Label adds no StaticLocalizer and the text is left
// for run time. The component goes on the same object as the engine::Button, which WireStageHud
// relies on when it asks the ActionBtn for its Button.
ActionBtn& BuildActionBtn(engine::Transform& human) {
    // Above the attack button, in the thumb's reach of the right-hand group.
    RectTransform& rt =
        UiKit::Anchored("ActionBtn", human, Anchor::BottomRight, {400.0f, 660.0f}, {230.0f, 110.0f});
    UiKit::MakeButton(rt, kButtonTone, "", 34.0f);
    auto& btn = rt.gameObject().AddComponent<ActionBtn>();
    // MakeButton names the caption child after the element plus "Label". Renaming the element
    // means changing this string too, because the result of Find is dereferenced at once.
    btn.btnTxt = rt.transform().Find("ActionBtnLabel")->gameObject().GetComponent<engine::Text>();
    rt.gameObject().SetActive(false);
    return btn;
}

// The backing does not catch the pointer, so the clock takes no touches from what lies beneath it.
engine::Text& BuildClock(engine::Transform& area) {
    RectTransform& rt = UiKit::Anchored("ClockTxt", area, Anchor::Top, {0.0f, 30.0f}, {190.0f, 64.0f});
    UiKit::Fill(rt, kPanelTone, false);
    return UiKit::Label(rt, "", 44.0f);  // the clock fills it at start
}

// Both boxes are held by their top centre, so the insets measure between middles: the clock, 190
// wide, spans -95 to 95, and this one, 180 wide at 215, spans 125 to 305. That leaves a gap of 30;
// widening either box eats into it.
engine::Text& BuildMedCost(engine::Transform& area) {
    // Beside the clock, which it reads with: the fee the night at the hospital cost.
    RectTransform& rt = UiKit::Anchored("MedCostTxt", area, Anchor::Top, {215.0f, 30.0f}, {180.0f, 64.0f});
    UiKit::Fill(rt, kDialogTone, false);  // darker: the red figure reads over a white street
    engine::Text& text = UiKit::Label(rt, "", 40.0f);
    text.color = kCostColor;
    rt.gameObject().SetActive(false);
    return text;
}

/// A hidden centred dialog with its title and one button per caption, named as given.
engine::GameObject& BuildDialog(engine::Transform& area, const char* name, const Words& title,
                                std::initializer_list<std::pair<const char*, Words>> buttons) {
    RectTransform& panel = UiKit::Anchored(name, area, Anchor::Centre, {0.0f, 0.0f}, {760.0f, 420.0f});
    // The panel catches the pointer, unlike the clock and cost backings, so a touch between the
    // buttons lands on the dialog.
    UiKit::Fill(panel, kDialogTone, true);
    UiKit::Label(UiKit::Anchored(std::string(name) + "Title", panel.transform(), Anchor::Top, {0.0f, 50.0f},
                                 {700.0f, 110.0f}),
                 title, 72.0f);
    const float width = 280.0f, gap = 40.0f;
    // Centres the row of buttons: x is the middle of the first one. One button gives 0; two give
    // -160 and then 160, reaching 300 to each side of a panel that extends 380. A third would
    // reach 460 and stick out. The count is cast to float before the subtraction and negation,
    // which would wrap in the unsigned size type.
    float x = -(static_cast<float>(buttons.size()) - 1.0f) * (width + gap) * 0.5f;
    for (const auto& [btnName, caption] : buttons) {
        RectTransform& rt =
            UiKit::Anchored(btnName, panel.transform(), Anchor::Bottom, {x, 50.0f}, {width, 110.0f});
        UiKit::MakeButton(rt, Color(0.15f, 0.15f, 0.15f, 1.0f), caption, 40.0f);
        x += width + gap;
    }
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

/// A hidden full-screen black panel on the top canvas, with an optional centred caption.
engine::GameObject& BuildCurtain(engine::Transform& top, const char* name, const Words* caption) {
    RectTransform& rt = UiKit::Stretch(name, top);
    UiKit::Fill(rt, Color::black, true);
    // A null caption leaves the curtain plain black, as for the blackout.
    if (caption) {
        UiKit::Label(rt, *caption, 56.0f);
    }
    rt.gameObject().SetActive(false);
    return rt.gameObject();
}

// Name lookup ties the wiring to the names given to BuildDialog. The handler is appended to the
// button's list, so wiring the same dialog twice would run the action twice per press.
void OnClick(engine::GameObject& dialog, const char* name, std::function<void()> fn) {
    engine::Transform* found = dialog.transform().Find(name);
    ENGINE_ASSERT(found, "WireGameOverDialogs: a dialog lacks its button");
    found->gameObject().GetComponent<engine::Button>()->onClick.push_back(std::move(fn));
}

}  // namespace

StageHud BuildStageHud(engine::Transform& area, engine::Transform& human) {
    StageHud stage;
    stage.actionBtn = BuildActionBtn(human);
    stage.clockTxt = BuildClock(area);
    stage.medCostTxt = BuildMedCost(area);
    stage.humanUI = human.gameObject();
    // The dialogs are a modal layer of their own above the HUD.
    engine::Transform& dialogs = UiKit::MakeCanvas("GameOverCanvas", 50).transform();
    // Both dialogs share this title. The two numbers are the Japanese and Spanish font sizes: 0
    // keeps the 72 passed by BuildDialog, while the longer Spanish text drops to 60.
    const Words title("GAME OVER", "ゲームオーバー", "FIN DEL JUEGO", 0, 60);
    stage.goDialog_general = BuildDialog(dialogs, "GameOverDialog", title,
                                         {{"ContinueBtn", {"Continue", "コンティニュー", "Continuar"}}});
    stage.goDialog_mission = BuildDialog(
        dialogs, "ActGameOverDialog", title,
        {{"RetryBtn", {"Retry", "リトライ", "Reintentar"}}, {"QuitBtn", {"Quit", "やめる", "Salir"}}});
    // The sort order of 200 against 50 puts the curtains above the game over dialogs, so a curtain
    // covers an open dialog as well.
    engine::Transform& top = UiKit::MakeCanvas("CurtainCanvas", 200).transform();
    stage.blackout = BuildCurtain(top, "Blackout", nullptr);
    const Words loading("Loading...", "ロード中...", "Cargando...");
    stage.loadingPanel = BuildCurtain(top, "LoadingPanel", &loading);
    return stage;
}

// Copies the container's references as they are now, so the toasts, sounds and stage manager must
// be set before the call; later changes to the container do not reach the button.
void WireStageHud(const StageHud& stage, engine::GameObject& player, AssetContainer& container) {
    ActionBtn& btn = *stage.actionBtn;
    CamParent_Player* rig = FindPlayerRig(player);
    ENGINE_ASSERT(rig, "WireStageHud: the player has no camera rig");
    btn.SetPlayer(player, rig->transform());
    btn.uiInPlay = container.uiInPlay;
    btn.generalSE = container.generalSE;
    btn.stageManager = container.stageManager;
    btn.blackout = stage.blackout;
    engine::Ref<ActionBtn> ref = btn;
    btn.GetComponent<engine::Button>()->onClick.push_back([ref] {
        if (ActionBtn* b = ref.get()) {
            b->OnClick();
        }
    });
    // BuildVehicleRig hands the button its ControlSwitch only when it finds this reference set, so
    // this function has to run before it.
    container.actionBtn = btn;
}

// The container's stageManager is dereferenced without a test and must exist. Its uiInPlay is
// copied here too, so the HUD has to be registered first.
void WireGameOverDialogs(const StageHud& stage, AssetContainer& container, ActManager& actManager) {
    StageManager& stageManager = *container.stageManager;
    stageManager.goDialog_general = stage.goDialog_general;
    stageManager.goDialog_mission = stage.goDialog_mission;
    stageManager.humanUIHolder = stage.humanUI;
    stageManager.loadingPanel = stage.loadingPanel;
    stageManager.uiInPlay = container.uiInPlay;
    engine::Ref<StageManager> stageRef = stageManager;
    engine::Ref<ActManager> act = actManager;
    OnClick(*stage.goDialog_general, "ContinueBtn", [stageRef] {
        if (stageRef) {
            stageRef->Continue();
        }
    });
    OnClick(*stage.goDialog_mission, "RetryBtn", [act] {
        if (act) {
            act->Retry();
        }
    });
    OnClick(*stage.goDialog_mission, "QuitBtn", [act] {
        if (act) {
            act->Quit();
        }
    });
}

}  // namespace game
