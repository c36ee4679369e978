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

// Anchors of the 1920 x 1080 reference layout.
constexpr Vector2 kTopLeft{0.0f, 1.0f}, kTopRight{1.0f, 1.0f}, kTopCentre{0.5f, 1.0f};
constexpr Vector2 kBottomLeft{0.0f, 0.0f}, kBottomRight{1.0f, 0.0f}, kCentre{0.5f, 0.5f}, kRight{1.0f, 0.5f};

// Opacity per second of the play cover: the stage fades in from black in about 0.7 s.
constexpr float kCoverFadeSpeed = 1.5f;

GameObject& BuildToast() {
    auto& rt = GameObject::Create("Toast").AddComponent<RectTransform>();
    rt.Place(kTopCentre, {0.0f, -150.0f}, {900.0f, 110.0f});
    UiKit::Fill(rt, Color(0.0f, 0.0f, 0.0f, 0.65f), false);
    auto& text = UiKit::Label(UiKit::Stretch("ToastTxt", rt.transform()), "", 36.0f);
    auto& toast = rt.gameObject().AddComponent<Toast>();
    toast.toastTxt = text;
    return rt.gameObject();
}

LifeGauge& BuildStatus(UIinPlay& hud, engine::Transform& area) {
    RectTransform& bar = UiKit::Place("LifeBar", area, kTopLeft, {40.0f, -40.0f}, {520.0f, 34.0f});
    auto& gauge = bar.gameObject().AddComponent<LifeGauge>();
    engine::Image* fill = nullptr;
    engine::Slider& life = UiKit::MakeBar(bar, Color(0.0f, 0.0f, 0.0f, 0.5f), gauge.green, 100.0f, &fill);
    gauge.slider = life;
    gauge.fill = fill;
    hud.slider_life = life;

    RectTransform& money = UiKit::Place("MoneyTxt", area, kTopRight, {-40.0f, -36.0f}, {360.0f, 50.0f});
    hud.moneyTxt = UiKit::Label(money, "0", 40.0f, engine::TextAnchor::MiddleRight);
    return gauge;
}

void BuildControls(UIinPlay& hud, engine::Transform& area) {
    UiKit::MakeStick(UiKit::Place("MoveStick", area, kBottomLeft, {80.0f, 80.0f}, {320.0f, 320.0f}));
    const Color tone(1.0f, 1.0f, 1.0f, 0.35f);
    UiKit::MakeButton(UiKit::Place("SprintBtn", area, kBottomRight, {-440.0f, 80.0f}, {150.0f, 150.0f}), tone,
                      "RUN", 30.0f);
    UiKit::MakeButton(UiKit::Place("JumpBtn", area, kBottomRight, {-440.0f, 260.0f}, {150.0f, 150.0f}), tone,
                      "JUMP", 30.0f);
    UiKit::MakeButton(UiKit::Place("CrouchBtn", area, kBottomRight, {-620.0f, 80.0f}, {150.0f, 150.0f}), tone,
                      "DUCK", 30.0f);
    // The scope holds the figure still (its movement stick is off), so the posture buttons go too.
    for (const char* name : {"SprintBtn", "JumpBtn", "CrouchBtn"}) {
        hud.nonSniperUIs.emplace_back(area.Find(name)->gameObject());
    }
}

/// A hold button: the attack button reports its press and release.
void CombatButton(engine::Transform& area, const char* name, Vector2 position, float size, const char* label,
                  bool shown) {
    const Color tone(1.0f, 1.0f, 1.0f, 0.35f);
    RectTransform& rt = UiKit::Place(name, area, kBottomRight, position, {size, size});
    UiKit::MakeButton(rt, tone, label, 30.0f);
    rt.gameObject().SetActive(shown);
}

void BuildCombat(engine::Transform& area) {
    CombatButton(area, "AimBtn", {-620.0f, 260.0f}, 150.0f, "AIM", true);
    CombatButton(area, "AttackBtn", {-440.0f, 440.0f}, 190.0f, "FIRE", false);
    // The wait gauge lies over the attack button and so blocks it while it runs.
    RectTransform& gauge = UiKit::Place("WaitGauge", area, kBottomRight, {-440.0f, 440.0f}, {190.0f, 190.0f});
    engine::Image& fill = UiKit::Fill(gauge, Color(0.1f, 0.1f, 0.1f, 0.6f), true);
    fill.fillMethod = engine::FillMethod::Vertical;
    gauge.gameObject().SetActive(false);
    CombatButton(area, "PutBtn", {-800.0f, 80.0f}, 130.0f, "PUT", false);
    CombatButton(area, "BlastBtn", {-800.0f, 240.0f}, 130.0f, "BLAST", false);
    CombatButton(area, "ItemThrowBtn", {-800.0f, 400.0f}, 130.0f, "THROW", false);
    CombatButton(area, "ItemEatBtn", {-960.0f, 400.0f}, 130.0f, "EAT", false);
    RectTransform& weapon = UiKit::Place("WeaponBtn", area, kTopRight, {-40.0f, -110.0f}, {360.0f, 90.0f});
    UiKit::MakeButton(weapon, Color(0.0f, 0.0f, 0.0f, 0.45f), "", 30.0f);
    RectTransform& ammo = UiKit::Stretch("AmmoTxt", weapon.transform());
    UiKit::Label(ammo, "", 34.0f, engine::TextAnchor::MiddleCenter);
}

void BuildScope(UIinPlay& hud, engine::Transform& area) {
    RectTransform& crosshair = UiKit::Place("Crosshair", area, kCentre, Vector2::zero, {24.0f, 24.0f});
    UiKit::Fill(crosshair, Color::white, false);
    crosshair.gameObject().SetActive(false);  // the attack control shows it while aiming

    RectTransform& overlay = UiKit::Stretch("ScopeOverlay", area);
    UiKit::Fill(overlay, Color(0.0f, 0.0f, 0.0f, 0.35f), false);
    overlay.gameObject().SetActive(false);
    hud.sniperUIs.emplace_back(overlay.gameObject());

    RectTransform& zoom = UiKit::Place("SniperSlider", area, kRight, {-60.0f, 0.0f}, {60.0f, 500.0f});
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

    RectTransform& human = UiKit::Stretch("HumanUI", area.transform());
    LifeGauge& gauge = BuildStatus(hud, human.transform());
    BuildControls(hud, human.transform());
    // The camera stick serves on foot and while driving, so it stays outside the on-foot group.
    UiKit::MakeStick(
        UiKit::Place("CamStick", area.transform(), kBottomRight, {-80.0f, 80.0f}, {320.0f, 320.0f}));
    BuildCombat(human.transform());
    BuildScope(hud, area.transform());
    TransitScreen& cover = BuildCover();
    return {root, hud, gauge, cover};
}

}  // namespace game
