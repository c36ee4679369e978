/*
 * Builds the shop's window, the rows it offers and the places in the city where it can be opened.
 * Registration comes first, because the dialog loads both offer templates by path while it is
 * being built. BuildShop then makes the dialog, fills it with references from the container, turns
 * the matching layout spots into counters and gives the dialog to the action button. The
 * container's fields are read once, during the build, so they must be set beforehand.
 */
#include "game/content/ShopContent.h"

#include <string>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/ScrollList.h"
#include "game/content/CityLayout.h"
#include "game/content/PlayHud.h"
#include "game/content/UiKit.h"
#include "game/foundation/AssetContainer.h"
#include "game/npc/ClerkPlace.h"
#include "game/player/ActionBtn.h"
#include "game/player/ActionObj_Buy.h"
#include "game/services/AdManager.h"
#include "game/ui/BuyDialog.h"
#include "game/ui/BuyItem_Chara.h"
#include "game/ui/BuyItem_Weapon.h"
#include "game/ui/UIinPlay.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using Anchor = UiKit::Anchor;

namespace {

// Used both to register and to load the offers, so the two sides cannot drift apart.
constexpr const char* kWeaponOffer = "UI/BuyItem_Weapon";
constexpr const char* kCharaOffer = "UI/BuyItem_Chara";
/// Canvas order of modal dialogs: above the HUD, below the scene-change cover.
constexpr int kDialogCanvasOrder = 20;
const Color kPanel(0.0f, 0.0f, 0.0f, 0.6f);
const Color kWindow(0.12f, 0.13f, 0.16f, 0.97f);
const Color kGold(1.0f, 0.85f, 0.3f, 1.0f);
/// The counter spot's trigger volume, metres, rising from the customer's place.
const Vector3 kCounterSpotSize(3.0f, 2.2f, 2.4f);

engine::Image& Picture(const std::string& name, engine::Transform& parent, Anchor anchor, Vector2 inset,
                       Vector2 size, const std::string& sprite = "") {
    engine::Image& image =
        UiKit::Fill(UiKit::Anchored(name, parent, anchor, inset, size), Color::white, false);
    image.sprite = sprite;
    return image;
}

// Starts blank; the callers store the label in a field of the dialog or offer, through which its
// words are set later.
engine::Text& Text(const std::string& name, engine::Transform& parent, Anchor anchor, Vector2 inset,
                   Vector2 size, float fontSize, engine::TextAnchor align) {
    return UiKit::Label(UiKit::Anchored(name, parent, anchor, inset, size), "", fontSize, align);
}

/// The parts every offer has: a row with a black background, a button, the picture and the price.
template <class T>
T& Offer(const char* name, float height, Vector2 pictureSize) {
    auto& root = GameObject::Create(name).AddComponent<RectTransform>();
    // The row is 40 narrower than the 1280 wide list that OfferList makes. The height is up to the
    // kind of offer: 130 for a weapon, 200 for a character.
    root.sizeDelta = {1240.0f, height};
    // T has to be a component with the fields background, image and priceTxt, which are filled
    // below.
    auto& item = root.gameObject().AddComponent<T>();
    item.background = UiKit::Fill(root, Color::black, true);
    // Sits on the row object next to the background, not on a child, so code that looks for it
    // must ask the row itself.
    root.gameObject().AddComponent<engine::Button>();
    item.image = Picture("OfferImg", root.transform(), Anchor::Left, {20.0f, 0.0f}, pictureSize);
    item.priceTxt = Text("PriceTxt", root.transform(), Anchor::Right, {30.0f, 0.0f}, {220.0f, 80.0f}, 44.0f,
                         engine::TextAnchor::MiddleRight);
    item.priceTxt->color = kGold;
    return item;
}

// Adds the name and the ammunition parts to the common row. Measured from the right edge, the
// price takes 30 to 250, the carton text 270 to 410 and the bullet picture 420 to 442, so widening
// one of them means moving those further in. On the left the picture ends at 20 + 200 = 220 and
// the name begins at 250.
GameObject& BuildWeaponOffer() {
    auto& item = Offer<BuyItem_Weapon>("BuyItem_Weapon", 130.0f, {200.0f, 110.0f});
    engine::Transform& root = item.transform();
    item.nameTxt = Text("NameTxt", root, Anchor::Left, {250.0f, 0.0f}, {600.0f, 100.0f}, 40.0f,
                        engine::TextAnchor::MiddleLeft);
    engine::Image& bullet =
        Picture("BulletImg", root, Anchor::Right, {420.0f, 0.0f}, {22.0f, 56.0f}, "Icons/Bullet");
    bullet.color = Color(0.85f, 0.62f, 0.22f, 1.0f);  // a brass cartridge standing up
    item.bulletImg = bullet.gameObject();
    item.cartonContent = Text("CartonTxt", root, Anchor::Right, {270.0f, 0.0f}, {140.0f, 80.0f}, 36.0f,
                              engine::TextAnchor::MiddleLeft);
    return item.gameObject();
}

// A character has nothing beyond the common parts, only a taller row and a square picture.
GameObject& BuildCharaOffer() {
    return Offer<BuyItem_Chara>("BuyItem_Chara", 200.0f, {180.0f, 180.0f}).gameObject();
}

/// A scroll view of offers inside the window; returns its content.
engine::Transform& OfferList(const char* name, engine::Transform& window, BuyDialog& dialog, bool chara) {
    // In the 900 high window the list covers 120 to 860 from the top, which leaves the title line
    // above it and 40 below.
    RectTransform& list = UiKit::Anchored(name, window, Anchor::Top, {0.0f, 120.0f}, {1280.0f, 740.0f});
    auto& scroll = list.gameObject().AddComponent<engine::ScrollList>();
    RectTransform& content = UiKit::Stretch(std::string(name) + "Content", list.transform());
    scroll.content = content;
    scroll.spacing = 12.0f;
    (chara ? dialog.sv_chara : dialog.sv_weapon) = list.gameObject();
    (chara ? dialog.content_chara : dialog.content_weapon) = content.transform();
    // The weapon and character lists share the same rectangle, so both start hidden; left active,
    // they would lie on top of each other.
    list.gameObject().SetActive(false);
    return content.transform();
}

// Two buttons 280 wide with insets of 60 leave a gap of 760 - 2 * 340 = 80 between them. No click
// handlers are attached here: the dialog receives the buttons in okBtn and cancelBtn. The panel
// starts hidden.
void BuildConfirmPanel(BuyDialog& dialog, engine::Transform& window) {
    RectTransform& panel =
        UiKit::Anchored("BuyConfirmPanel", window, Anchor::Centre, {0.0f, 0.0f}, {760.0f, 380.0f});
    UiKit::Fill(panel, Color(0.05f, 0.05f, 0.07f, 0.98f), true);
    UiKit::Label(
        UiKit::Anchored("BuyConfirmTxt", panel.transform(), Anchor::Top, {0.0f, 40.0f}, {700.0f, 100.0f}),
        {"Buy this?", "購入しますか？", "¿Comprar esto?"}, 48.0f);
    dialog.okBtn = UiKit::MakeButton(
        UiKit::Anchored("BuyOKBtn", panel.transform(), Anchor::BottomRight, {60.0f, 50.0f}, {280.0f, 110.0f}),
        Color(0.1f, 0.4f, 0.15f, 1.0f), {"OK", "OK", "OK"}, 44.0f);
    dialog.cancelBtn =
        UiKit::MakeButton(UiKit::Anchored("BuyCancelBtn", panel.transform(), Anchor::BottomLeft,
                                          {60.0f, 50.0f}, {280.0f, 110.0f}),
                          Color(0.35f, 0.35f, 0.38f, 1.0f), {"Cancel", "キャンセル", "Cancelar"}, 40.0f);
    dialog.confirmPanel = panel.gameObject();
    panel.gameObject().SetActive(false);
}

BuyDialog& BuildDialog(AssetContainer& container) {
    engine::Canvas& canvas = UiKit::MakeCanvas("BuyCanvas", kDialogCanvasOrder);
    // Stretched over the whole canvas, so its half-transparent fill dims the game around the
    // window. The dialog component sits on this object, and switching it off hides everything
    // below it.
    RectTransform& root = UiKit::Stretch("BuyDialog", canvas.transform());
    UiKit::Fill(root, kPanel, true);
    auto& dialog = root.gameObject().AddComponent<BuyDialog>();
    RectTransform& window =
        UiKit::Anchored("BuyWindow", root.transform(), Anchor::Centre, {0.0f, 0.0f}, {1340.0f, 900.0f});
    UiKit::Fill(window, kWindow, true);
    dialog.titleTxt = Text("BuyTitleTxt", window.transform(), Anchor::TopLeft, {40.0f, 24.0f},
                           {760.0f, 80.0f}, 52.0f, engine::TextAnchor::MiddleLeft);
    // The inset of 150 keeps the amount clear of the close button, which takes 20 to 120 from the
    // same edge.
    dialog.moneyTxt = Text("BuyMoneyTxt", window.transform(), Anchor::TopRight, {150.0f, 24.0f},
                           {360.0f, 80.0f}, 48.0f, engine::TextAnchor::MiddleRight);
    dialog.moneyTxt->color = kGold;
    engine::Button& close = UiKit::MakeButton(
        UiKit::Anchored("BuyCloseBtn", window.transform(), Anchor::TopRight, {20.0f, 20.0f}, {100.0f, 90.0f}),
        Color(0.6f, 0.15f, 0.15f, 1.0f), "X", 48.0f);
    // Captures the dialog by reference, which holds because the button is a descendant of the
    // object that carries the dialog.
    close.onClick.push_back([&dialog] { dialog.Close(); });
    OfferList("BuyWeaponList", window.transform(), dialog, false);
    OfferList("BuyCharaList", window.transform(), dialog, true);
    BuildConfirmPanel(dialog, window.transform());

    // Needs RegisterShopTemplates to have run, since these paths name templates made in code.
    dialog.itemTemplate_weapon = engine::Resources::Load<engine::Template>(kWeaponOffer);
    dialog.itemTemplate_chara = engine::Resources::Load<engine::Template>(kCharaOffer);
    dialog.weaponManager = container.weaponManager;
    dialog.uiInPlay = container.uiInPlay;
    dialog.weaponSelectBtn = container.weaponSelectBtn;
    dialog.se = container.generalSE;
    // Looked up in the scene, unlike the fields above, which come from the container.
    dialog.adManager = engine::FindObjectOfType<AdManager>();
    root.gameObject().SetActive(false);
    return dialog;
}

/// The counter spot at the customer's place of `shop`; false when the layout has no clerk for it.
bool BuildCounterSpot(const CityLayout::Spot& shop, engine::Transform& spots) {
    engine::Transform* at = spots.Find(shop.name);
    // The clerk is found by the shop's kind and the counter by the spot's name: kind "GunShop"
    // leads to "GunShop_Clerk_Place".
    GameObject* clerk = GameObject::Find(shop.kind + "_Clerk_Place");
    if (!at || !clerk || !clerk->GetComponent<ClerkPlace>()) {
        engine::Log::Error("Shop: no spot or clerk place for '", shop.name, "'");
        return false;
    }
    GameObject& go = at->gameObject();
    // The centre is raised by half the height, 1.1, so that the box stands on the spot and reaches
    // from 0 to 2.2.
    go.AddComponent<engine::BoxCollider>(Vector3(0.0f, kCounterSpotSize.y * 0.5f, 0.0f), kCounterSpotSize)
        .SetIsTrigger(true);
    auto& spot = go.AddComponent<ActionObj_Buy>();
    // Whatever is not "CharaShop" sells guns, so the caller must pass only the two shop kinds.
    spot.type = shop.kind == "CharaShop" ? ActionObj::Type::BuyChara : ActionObj::Type::BuyGun;
    spot.clerkPlace = clerk->GetComponent<ClerkPlace>();
    return true;
}

}  // namespace

void RegisterShopTemplates() {
    engine::Template::Register(kWeaponOffer, [] { return std::ref(BuildWeaponOffer()); });
    engine::Template::Register(kCharaOffer, [] { return std::ref(BuildCharaOffer()); });
}

BuyDialog& BuildShop(const CityLayout& city, engine::Transform& spots, AssetContainer& container,
                     const PlayHud& hud) {
    BuyDialog& dialog = BuildDialog(container);
    for (const CityLayout::Spot& s : city.spots) {
        if (s.kind == "GunShop" || s.kind == "CharaShop") {
            // A spot that cannot be built is logged inside, and the loop goes on with the other
            // shops.
            BuildCounterSpot(s, spots);
        }
    }
    // Without an action button the dialog is still built and returned, but nothing here links it
    // to the HUD.
    if (ActionBtn* btn = hud.stage.actionBtn.get()) {
        btn->buyDialog = dialog;
    }
    return dialog;
}

}  // namespace game
