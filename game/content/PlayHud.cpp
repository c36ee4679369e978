#include "game/content/PlayHud.h"

#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "game/content/UiKit.h"
#include "game/foundation/SetSafeArea.h"
#include "game/foundation/TransitScreen.h"
#include "game/ui/LifeGauge.h"
#include "game/ui/Toast.h"
#include "game/ui/UIinPlay.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

using Anchor = UiKit::Anchor;
using Words = UiKit::Words;

// Every label on the HUD sits on a dark backing that keeps white text at 4.5:1 or more over the
// brightest street behind it.
const Color kButtonTone(0.0f, 0.0f, 0.0f, 0.6f);
const Color kPanelTone(0.0f, 0.0f, 0.0f, 0.6f);

// Opacity per second of the play cover: the stage fades in from black in about 0.7 s.
constexpr float kCoverFadeSpeed = 1.5f;

GameObject& BuildToast() {
    auto& rt = GameObject::Create("Toast").AddComponent<RectTransform>();
    rt.Place(UiKit::AnchorPoint(Anchor::Top), {0.0f, -150.0f}, {900.0f, 110.0f});
    UiKit::Fill(rt, Color(0.0f, 0.0f, 0.0f, 0.65f), false);
    auto& text = UiKit::Label(UiKit::Stretch("ToastTxt", rt.transform()), "", 36.0f);
    auto& toast = rt.gameObject().AddComponent<Toast>();
    toast.toastTxt = text;
    return rt.gameObject();
}

LifeGauge& BuildStatus(UIinPlay& hud, engine::Transform& area) {
    RectTransform& bar = UiKit::Anchored("LifeBar", area, Anchor::TopLeft, {40.0f, 40.0f}, {520.0f, 34.0f});
    auto& gauge = bar.gameObject().AddComponent<LifeGauge>();
    engine::Image* fill = nullptr;
    engine::Slider& life = UiKit::MakeBar(bar, Color(0.0f, 0.0f, 0.0f, 0.5f), gauge.green, 100.0f, &fill);
    gauge.slider = life;
    gauge.fill = fill;
    hud.slider_life = life;

    RectTransform& money =
        UiKit::Anchored("MoneyTxt", area, Anchor::TopRight, {40.0f, 36.0f}, {360.0f, 50.0f});
    UiKit::Fill(money, kPanelTone, false);
    hud.moneyTxt = UiKit::Label(money, "0", 40.0f, engine::TextAnchor::MiddleRight);
    return gauge;
}

/// A square button in the bottom-right group, `inset` from that corner.
RectTransform& CornerButton(engine::Transform& area, const char* name, Vector2 inset, float size,
                            const Words& label) {
    RectTransform& rt = UiKit::Anchored(name, area, Anchor::BottomRight, inset, {size, size});
    UiKit::MakeButton(rt, kButtonTone, label, 30.0f);
    return rt;
}

void BuildControls(UIinPlay& hud, engine::Transform& area) {
    UiKit::MakeStick(
        UiKit::Anchored("MoveStick", area, Anchor::BottomLeft, {80.0f, 80.0f}, {320.0f, 320.0f}));
    CornerButton(area, "SprintBtn", {440.0f, 80.0f}, 150.0f, {"RUN", "ダッシュ", "CORRER", 0, 26});
    CornerButton(area, "JumpBtn", {440.0f, 260.0f}, 150.0f, {"JUMP", "ジャンプ", "SALTAR", 0, 26});
    CornerButton(area, "CrouchBtn", {620.0f, 80.0f}, 150.0f, {"DUCK", "しゃがむ", "AGACHARSE", 0, 22});
    // The scope holds the figure still (its movement stick is off), so the posture buttons go too.
    for (const char* name : {"SprintBtn", "JumpBtn", "CrouchBtn"}) {
        hud.nonSniperUIs.emplace_back(area.Find(name)->gameObject());
    }
}

/// A button of the attack control; those that depend on the weapon start hidden.
void CombatButton(engine::Transform& area, const char* name, Vector2 inset, float size, const Words& label,
                  bool shown) {
    CornerButton(area, name, inset, size, label).gameObject().SetActive(shown);
}

/// A hidden button of the item in hand, in the bottom-left group.
void ItemButton(engine::Transform& area, const char* name, Vector2 inset, const Words& label) {
    RectTransform& rt = UiKit::Anchored(name, area, Anchor::BottomLeft, inset, {130.0f, 130.0f});
    UiKit::MakeButton(rt, kButtonTone, label, 30.0f);
    rt.gameObject().SetActive(false);
}

void BuildCombat(engine::Transform& area) {
    CombatButton(area, "AimBtn", {620.0f, 260.0f}, 150.0f, {"AIM", "エイム", "APUNTAR", 0, 26}, true);
    CombatButton(area, "AttackBtn", {440.0f, 440.0f}, 190.0f, {"FIRE", "攻撃", "ATACAR"}, false);
    // The wait gauge lies over the attack button and so blocks it while it runs.
    RectTransform& gauge =
        UiKit::Anchored("WaitGauge", area, Anchor::BottomRight, {440.0f, 440.0f}, {190.0f, 190.0f});
    engine::Image& fill = UiKit::Fill(gauge, Color(0.1f, 0.1f, 0.1f, 0.6f), true);
    fill.fillMethod = engine::FillMethod::Vertical;
    gauge.gameObject().SetActive(false);
    CombatButton(area, "PutBtn", {800.0f, 80.0f}, 130.0f, {"PUT", "設置", "PONER"}, false);
    CombatButton(area, "BlastBtn", {800.0f, 240.0f}, 130.0f, {"BLAST", "起爆", "DETONAR", 0, 24}, false);
    // The item buttons sit above the movement stick, away from the crosshair in the middle.
    ItemButton(area, "ItemThrowBtn", {80.0f, 440.0f}, {"THROW", "投げる", "LANZAR", 0, 26});
    ItemButton(area, "ItemEatBtn", {250.0f, 440.0f}, {"EAT", "食べる", "COMER"});
}

void BuildScope(UIinPlay& hud, engine::Transform& area) {
    RectTransform& crosshair =
        UiKit::Anchored("Crosshair", area, Anchor::Centre, Vector2::zero, {24.0f, 24.0f});
    UiKit::Fill(crosshair, Color::white, false);
    crosshair.gameObject().SetActive(false);  // the attack control shows it while aiming

    RectTransform& overlay = UiKit::Stretch("ScopeOverlay", area);
    UiKit::Fill(overlay, Color(0.0f, 0.0f, 0.0f, 0.35f), false);
    overlay.gameObject().SetActive(false);
    hud.sniperUIs.emplace_back(overlay.gameObject());

    // Right edge, above the camera stick and below the weapon button.
    RectTransform& zoom =
        UiKit::Anchored("SniperSlider", area, Anchor::Right, {60.0f, 120.0f}, {60.0f, 400.0f});
    engine::Slider& slider = UiKit::MakeBar(zoom, Color(0.0f, 0.0f, 0.0f, 0.5f), Color::white, 1.0f, nullptr);
    slider.direction = engine::Slider::Direction::BottomToTop;
    slider.interactable = true;
    slider.SetValueWithoutNotify(0.0f);
    zoom.gameObject().SetActive(false);
    hud.sniperUIs.emplace_back(zoom.gameObject());

    RectTransform& flash = UiKit::Stretch("ScopeDamagePanel", area);
    UiKit::Fill(flash, Color(0.9f, 0.0f, 0.0f, 0.35f), false);
    flash.gameObject().SetActive(false);
    hud.scopeDamagePanel = flash.gameObject();
}

TransitScreen& BuildCover() {
    engine::Canvas& canvas = UiKit::MakeCanvas("TransitCanvas", 100);
    RectTransform& cover = UiKit::Stretch("TransitScreen", canvas.transform());
    UiKit::Fill(cover, Color::black, false);
    auto& fade = cover.gameObject().AddComponent<TransitScreen>();
    fade.speed = kCoverFadeSpeed;
    fade.dir = 0;
    return fade;
}

}  // namespace

void RegisterToastTemplate() {
    engine::Template::Register(kToastTemplatePath, [] { return std::ref(BuildToast()); });
}

PlayHud BuildPlayHud() {
    engine::Canvas& canvas = UiKit::MakeCanvas("PlayUI", 0);
    GameObject& root = canvas.gameObject();
    RectTransform& area = UiKit::Stretch("SafeArea", root.transform());
    area.gameObject().AddComponent<SetSafeArea>();

    auto& hud = root.AddComponent<UIinPlay>();
    hud.playUIHolder = root;
    hud.safeAreaPanel = area.transform();
    hud.toastTemplate = engine::Resources::Load<engine::Template>(kToastTemplatePath);

    // The life bar and the money belong to the whole HUD: they stay while driving, when only the
    // on-foot controls give way to the driving ones.
    LifeGauge& gauge = BuildStatus(hud, area.transform());
    RectTransform& human = UiKit::Stretch("HumanUI", area.transform());
    BuildControls(hud, human.transform());
    // The camera stick serves on foot and while driving, so it stays outside the on-foot group.
    UiKit::MakeStick(
        UiKit::Anchored("CamStick", area.transform(), Anchor::BottomRight, {80.0f, 80.0f}, {320.0f, 320.0f}));
    BuildCombat(human.transform());
    BuildScope(hud, area.transform());
    TransitScreen& cover = BuildCover();
    return {root, hud, gauge, cover, BuildStageHud(area.transform(), human.transform())};
}

}  // namespace game
