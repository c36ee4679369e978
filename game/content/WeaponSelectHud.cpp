/*
 * Builds the weapon selection UI and connects it to a player. The button and the dialog are made
 * separately, then BuildWeaponSelect points each at the other, gives both the container's weapon
 * list and hooks the player's ammunition callback to the button. The dialog receives the row
 * template rather than finished rows, so RegisterWeaponSelectTemplates has to run beforehand. All
 * the connecting happens between BeginBuild and EndBuild, and the dialog is switched off before
 * the build ends.
 */
#include "game/content/WeaponSelectHud.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/ui/ScrollList.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/combat/C4Manager.h"
#include "game/combat/EquipWeapon.h"
#include "game/content/UiKit.h"
#include "game/foundation/AssetContainer.h"
#include "game/ui/WeaponSelectBtn.h"
#include "game/ui/WeaponSelectDialog.h"
#include "game/ui/WeaponSelectItem.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using Anchor = UiKit::Anchor;

namespace {

constexpr const char* kItemTemplatePath = "UI/WeaponSelectItem";
constexpr const char* kUnarmedSprite = "Icons/Weapon_None";
const Color kPanel(0.0f, 0.0f, 0.0f, 0.6f);
const Color kWindow(0.12f, 0.13f, 0.16f, 0.96f);
const Color kRow(0.0f, 0.0f, 0.0f, 0.55f);
/// Canvas order of modal dialogs: above the HUD, below the scene-change cover.
constexpr int kDialogCanvasOrder = 20;

/// A picture element showing `sprite`.
engine::Image& Picture(const std::string& name, engine::Transform& parent, Anchor anchor,
                       engine::Vector2 inset, engine::Vector2 size, const std::string& sprite) {
    // The false keeps the picture from taking the pointer, so a press on it reaches the row or
    // button beneath.
    engine::Image& image =
        UiKit::Fill(UiKit::Anchored(name, parent, anchor, inset, size), Color::white, false);
    image.sprite = sprite;
    return image;
}

// Builds one list row with blank texts and picture. The Button sits on the root, whose fill takes
// the pointer, so the full 900 by 120 area can be pressed.
GameObject& BuildItem() {
    auto& root = GameObject::Create("WeaponSelectItem").AddComponent<RectTransform>();
    root.sizeDelta = {900.0f, 120.0f};
    UiKit::Fill(root, kRow, true);
    root.gameObject().AddComponent<engine::Button>();
    auto& item = root.gameObject().AddComponent<WeaponSelectItem>();
    // This picture and the unarmed one below occupy the same rectangle; with both active they
    // would draw over each other.
    item.image = Picture("WeaponImg", root.transform(), Anchor::Left, {20.0f, 0.0f}, {190.0f, 100.0f}, "");
    item.unarmedImg =
        Picture("UnarmedImg", root.transform(), Anchor::Left, {20.0f, 0.0f}, {190.0f, 100.0f}, kUnarmedSprite)
            .gameObject();
    item.nameTxt = UiKit::Label(
        UiKit::Anchored("NameTxt", root.transform(), Anchor::Left, {240.0f, 0.0f}, {440.0f, 100.0f}), "",
        40.0f, engine::TextAnchor::MiddleLeft);
    item.ammoTxt = UiKit::Label(
        UiKit::Anchored("AmmoTxt", root.transform(), Anchor::Right, {30.0f, 0.0f}, {200.0f, 100.0f}), "",
        40.0f, engine::TextAnchor::MiddleRight);
    return root.gameObject();
}

WeaponSelectBtn& BuildButton(engine::Transform& area) {
    RectTransform& rt =
        UiKit::Anchored("WeaponSelectBtn", area, Anchor::TopRight, {40.0f, 110.0f}, {360.0f, 90.0f});
    // Added before the fills because the component's own colours, normal and challenge, paint
    // them.
    auto& btn = rt.gameObject().AddComponent<WeaponSelectBtn>();
    btn.background = UiKit::Fill(rt, btn.normal, true);
    btn.button = rt.gameObject().AddComponent<engine::Button>();
    btn.image = Picture("WeaponSelectImg", rt.transform(), Anchor::Left, {10.0f, 0.0f}, {170.0f, 80.0f}, "");
    btn.unarmedImg = Picture("WeaponUnarmedImg", rt.transform(), Anchor::Left, {10.0f, 0.0f}, {170.0f, 80.0f},
                             kUnarmedSprite)
                         .gameObject();
    btn.ammoTxt = UiKit::Label(
        UiKit::Anchored("WeaponAmmoTxt", rt.transform(), Anchor::Right, {16.0f, 0.0f}, {160.0f, 80.0f}), "",
        38.0f, engine::TextAnchor::MiddleRight);
    RectTransform& label = UiKit::Anchored("WeaponChallengeTxt", rt.transform(), Anchor::Bottom,
                                           {0.0f, -34.0f}, {360.0f, 32.0f});
    UiKit::Fill(label, btn.challenge, false);
    UiKit::Label(label, {"CHALLENGE", "チャレンジ中", "DESAFÍO"}, 24.0f);
    // Starts hidden; the button component keeps the object so that it can be shown later.
    label.gameObject().SetActive(false);
    btn.challengeLabel = label.gameObject();
    return btn;
}

// Builds the dialog on its own canvas as a full-screen backdrop holding a centred window. It is
// returned active and without its references, which BuildWeaponSelect fills in.
WeaponSelectDialog& BuildDialog() {
    engine::Canvas& canvas = UiKit::MakeCanvas("WeaponSelectCanvas", kDialogCanvasOrder);
    RectTransform& root = UiKit::Stretch("WeaponSelectDialog", canvas.transform());
    UiKit::Fill(root, kPanel, true);  // the game behind does not take the pointer
    auto& dialog = root.gameObject().AddComponent<WeaponSelectDialog>();

    RectTransform& window = UiKit::Anchored("WeaponSelectWindow", root.transform(), Anchor::Centre,
                                            {0.0f, 0.0f}, {1000.0f, 860.0f});
    UiKit::Fill(window, kWindow, true);
    UiKit::Label(
        UiKit::Anchored("WeaponSelectTitle", window.transform(), Anchor::Top, {0.0f, 20.0f}, {700.0f, 70.0f}),
        {"WEAPON", "武器", "ARMA"}, 48.0f);
    // Placed by the window's height of 860: the title ends at 20 + 70 = 90, the list starts at 110
    // and ends at 110 + 720 = 830.
    RectTransform& list = UiKit::Anchored("WeaponSelectList", window.transform(), Anchor::Top, {0.0f, 110.0f},
                                          {940.0f, 720.0f});
    auto& scroll = list.gameObject().AddComponent<engine::ScrollList>();
    RectTransform& content = UiKit::Stretch("WeaponSelectContent", list.transform());
    scroll.content = content;
    scroll.spacing = 12.0f;
    dialog.content = content.transform();

    RectTransform& close = UiKit::Anchored("WeaponSelectCloseBtn", window.transform(), Anchor::TopRight,
                                           {16.0f, 16.0f}, {90.0f, 90.0f});
    engine::Button& closeBtn = UiKit::MakeButton(close, Color(0.6f, 0.15f, 0.15f, 1.0f), "X", 48.0f);
    // The close button sits beneath the dialog's own object, so the listener captures a plain
    // reference.
    closeBtn.onClick.push_back([&dialog] { dialog.Close(); });
    return dialog;
}

}  // namespace

void RegisterWeaponSelectTemplates() {
    // std::ref matters here: without it the lambda's deduced return type would be a GameObject by
    // value, not a reference to the one just built.
    engine::Template::Register(kItemTemplatePath, [] { return std::ref(BuildItem()); });
}

WeaponSelectDialog& BuildWeaponSelect(GameObject& player, const WeaponControls& controls,
                                      engine::Transform& area, AssetContainer& container) {
    // Inside a build of its own, so the parts wake only once connected (a no-op inside a scene build).
    engine::Runtime& runtime = engine::Runtime::Current();
    runtime.BeginBuild();
    WeaponSelectBtn& btn = BuildButton(area);
    WeaponSelectDialog& dialog = BuildDialog();
    // The player must carry an EquipWeapon, because the ammunition hook below is stored on it
    // without a check. WireCombatControls tests for it before calling.
    auto* weapon = player.GetComponent<EquipWeapon>();
    auto* attack = player.GetComponent<AttackCtrlPlayer>();
    dialog.weaponItemTemplate = engine::Resources::Load<engine::Template>(kItemTemplatePath);
    dialog.weaponManager = container.weaponManager;
    dialog.weaponSelectBtn = btn;
    dialog.playerEquipWeapon = weapon;
    dialog.attackCtrlPlayer = attack;
    dialog.aimBtn = controls.aimBtn;
    dialog.attackBtn = controls.attackBtn;
    dialog.c4UI = controls.c4UI;
    // Looked up once, now, so the C4Manager has to exist already; BuildCombatManagers creates it.
    dialog.c4Manager = engine::FindObjectOfType<C4Manager>();
    btn.weaponSelectDialog = dialog;
    btn.weaponManager = container.weaponManager;
    container.weaponSelectBtn = btn;
    // The callback holds a Ref by value, since the local reference btn ends with this function
    // while the callback stays with the weapon.
    engine::Ref<WeaponSelectBtn> ref = btn;
    weapon->weaponSelectBtn = [ref](int ammo) { ref->UpdateAmmoDisp(ammo); };
    // Done before EndBuild, so the dialog is already inactive when the build completes and does
    // not cover the HUD at the start.
    dialog.gameObject().SetActive(false);
    runtime.EndBuild();
    return dialog;
}

}  // namespace game
