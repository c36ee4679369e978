/*
 * Builds the play scene's menus over a finished HUD and links them to the scene's managers.
 * BuildPlayMenus creates the ad manager first, then passes it and the HUD's safe area to the
 * builders that need them. The dialog builders put a controller component on the window's parent
 * object and give the buttons callbacks that hold a Ref to it. Links between separately built
 * menus are set afterwards in BuildPlayMenus, because both ends must exist.
 * RegisterPlayMenuTemplates has to run earlier, since the radar and recovery builders load
 * templates by path. Without a player the menus are still built, but the player's map marker and
 * attack hook are left out.
 */
#include "game/content/PlayMenus.h"

// Index: [SECTION] templates, [SECTION] pause menu, [SECTION] controls and rating, [SECTION] map,
// [SECTION] radar, [SECTION] recovery, [SECTION] entry point.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/content/AdObjects.h"
#include "game/content/CityLayout.h"
#include "game/content/DialogKit.h"
#include "game/content/PlayHud.h"
#include "game/content/SettingsMenu.h"
#include "game/content/UiKit.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/GameSettings.h"
#include "game/mission/ActGenerator.h"
#include "game/mission/ActManager.h"
#include "game/mission/ClearDialog.h"
#include "game/mission/MissionDesc.h"
#include "game/mission/MissionListDialog.h"
#include "game/mission/ShowRateDialog.h"
#include "game/mission/Tutorial_Map.h"
#include "game/services/AdManager.h"
#include "game/services/RecoverBtn.h"
#include "game/ui/ControlsDialog.h"
#include "game/ui/MapManager.h"
#include "game/ui/MapMarker.h"
#include "game/ui/PauseDialog.h"
#include "game/ui/PauseList.h"
#include "game/ui/RadarMarker.h"
#include "game/ui/RateDialog.h"
#include "game/ui/RecoverDialog.h"
#include "game/ui/SettingsDialog.h"
#include "game/ui/UIinPause.h"
#include "game/ui/UIinPlay.h"
#include "game/vehicle/ControlSwitch.h"
#include "game/wanted/StarManager.h"
#include "game/world/DelayDestroy.h"
#include "game/world/StageManager.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Ref;
using engine::Vector2;
using K = DialogKit;

namespace {

// Registration and loading both go through these two path constants, so a path changed here stays
// in step on both sides.
constexpr const char* kRadarMarkerPath = "UI/RadarMarker";
constexpr const char* kRecoverDrinkPath = "Items/RecoverDrink";
/// Radar panel size, canvas units.
constexpr float kRadarSize = 260.0f;
/// Seconds the recovery drink stays in the hand.
constexpr float kDrinkSeconds = 2.5f;

// [SECTION] templates

GameObject& BuildRadarDot() {
    // Builds the object behind the radar marker template: a round dot with a distance label under
    // it. The dot is 18 units high, so its lower edge is at -9; the label is 26 high and centred
    // at -22, so its upper edge is also at -9 and the two touch without overlapping.
    auto& rt = GameObject::Create("RadarMarker").AddComponent<RectTransform>();
    rt.Place(K::kCentre, Vector2::zero, {18.0f, 18.0f});
    engine::Image& dot = UiKit::Fill(rt, Color::white, false);
    dot.sprite = "circle";
    auto& marker = rt.gameObject().AddComponent<RadarMarker>();
    marker.markerImg = dot;
    RectTransform& label =
        UiKit::Place("RadarDistanceTxt", rt.transform(), K::kCentre, {0.0f, -22.0f}, {90.0f, 26.0f});
    marker.distanceTxt = UiKit::Label(label, "", 22.0f);
    // The label starts hidden and empty, so whatever shows a distance must both set the text and
    // activate this object.
    label.gameObject().SetActive(false);
    return rt.gameObject();
}

// Builds the drink as a plain cylinder with a slight glow. Its position is local, so the offset
// counts from whatever object it is parented to.
GameObject& BuildRecoverDrink() {
    GameObject& drink = GameObject::Create("RecoverDrink");
    drink.transform().SetLocalPosition({0.0f, 0.05f, 0.04f});
    drink.transform().SetLocalScale({0.07f, 0.16f, 0.07f});
    auto material = std::make_shared<engine::Material>();
    material->color = Color(0.3f, 0.85f, 0.95f, 1.0f);
    material->emissionColor = Color(0.1f, 0.3f, 0.35f, 1.0f);
    material->emissionIntensity = 1.0f;
    drink.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cylinder, material);
    // The lifetime travels with the template, so code that creates a drink has no timer of its own
    // to set.
    drink.AddComponent<DelayDestroy>().destroyTime = kDrinkSeconds;
    return drink;
}

// [SECTION] pause menu

struct PauseParts {
    // BuildPause returns both components because the controls and settings dialogs are attached to
    // the buttons component only after they are built.
    Ref<PauseDialog> dialog;
    Ref<UIinPause> buttons;
};

// Makes two components on the dialog's root: PauseDialog, which opens and closes, and UIinPause,
// which receives the other button clicks. The caller must still set controlsDialog and
// settingsDialog on the latter.
PauseParts BuildPause(const PlayHud& hud, AdManager& ads, engine::Transform& hudArea) {
    RectTransform& window = K::Dialog("PauseDialog", 20, {760.0f, 900.0f});
    // The kit returns the inner window; its parent is the dialog's root. Controllers go on the
    // root, while visible controls are placed in the window.
    GameObject& root = window.transform().parent()->gameObject();
    auto& dialog = root.AddComponent<PauseDialog>();
    auto& buttons = root.AddComponent<UIinPause>();
    dialog.adManager = ads;
    buttons.pauseDialog = dialog;
    buttons.uiInPlay = hud.uiInPlay;
    // The callbacks outlive this function, so they capture Refs. Capturing the local reference
    // `dialog` by value would copy the component itself, and clicks would then act on the copy.
    // The other builders use the same pattern.
    Ref<PauseDialog> d = dialog;
    Ref<UIinPause> b = buttons;

    engine::Transform& w = window.transform();
    K::Label(w, "PauseTitleTxt", K::kTop, {0.0f, -30.0f}, {600.0f, 90.0f}, {"PAUSE", "ポーズ", "PAUSA"},
             64.0f);
    engine::Button& cate = K::Button(
        w, "GeneralCateBtn", K::kTop, {0.0f, -130.0f}, {300.0f, 60.0f}, {"General", "一般", "Generales"},
        [b] { b->CateBtn("general"); }, K::kButton, 30.0f);
    // There is one category, so the image list has one entry, and its button is painted in the
    // selected colour from the start because that category is the one shown.
    dialog.cateBtnImgs.emplace_back(cate.gameObject().GetComponent<engine::Image>());
    cate.gameObject().GetComponent<engine::Image>()->color = dialog.selectedColor_cateBtn;
    // One stretched object serves as category holder, scroll view and list content. It carries the
    // PauseList, while the title, the category button and the menu buttons are children of the
    // window, so hiding this holder does not hide them.
    RectTransform& body = UiKit::Stretch("GeneralHolder", w);
    dialog.generalHolder = body.gameObject();
    dialog.scrollView = body.gameObject();
    auto& list = body.gameObject().AddComponent<PauseList>();
    list.pauseDialog = dialog;
    list.uiInPlay = hud.uiInPlay;
    list.content_current = body.transform();
    dialog.pauseList = list;

    struct Entry {
        const char* name;
        Words caption;
        std::function<void()> onClick;
    };
    const Entry entries[] = {
        {"PauseCloseBtn", {"RESUME", "ゲームに戻る", "CONTINUAR"}, [d] { d->Close(); }},
        {"ControlsBtn", {"CONTROLS", "操作方法", "CONTROLES"}, [b] { b->ControlsBtn(); }},
        {"SettingsBtn", {"SETTINGS", "設定", "AJUSTES"}, [b] { b->SettingsBtn(); }},
        {"ShareBtn", {"SHARE", "シェア", "COMPARTIR"}, [b] { b->ShareBtn(); }},
        {"RateBtn", {"RATE THE GAME", "評価する", "VALORAR"}, [b] { b->RateBtn(); }},
        {"HomeBtn", {"HOME SCREEN", "ホームへ", "INICIO"}, [b] { b->HomeBtn(); }},
    };
    // Buttons are 96 high and step down by 110, which leaves 14 units between them. The six
    // entries sit at -230, -340, -450, -560, -670 and -780 in a window 900 high. A seventh would
    // land at -890 and run past the bottom, so adding one means a taller window or a smaller step.
    float y = -230.0f;
    for (const Entry& e : entries) {
        // The name is compared as a std::string because `e.name` is a char pointer, and comparing
        // pointers would not compare the text. Renaming an entry therefore also means changing the
        // checks for the accent colour and for rateBtn.
        engine::Button& button =
            K::Button(w, e.name, K::kTop, {0.0f, y}, {520.0f, 96.0f}, e.caption, e.onClick,
                      e.name == std::string("PauseCloseBtn") ? K::kAccent : K::kButton);
        if (e.name == std::string("RateBtn")) {
            dialog.rateBtn = button.gameObject();
        }
        y -= 110.0f;
    }

    // The opener lives in the HUD's safe area, outside the dialog, so it is there while the dialog
    // is closed. It is 80 high at offset 24 and ends at 104; the map button below starts at 114.
    K::ButtonOn(
        UiKit::Anchored("PauseBtn", hudArea, UiKit::Anchor::TopRight, {420.0f, 24.0f}, {110.0f, 80.0f}),
        {"II", "II", "II"}, [d] { d->Open(); }, Color(0.0f, 0.0f, 0.0f, 0.65f), 40.0f);
    return {dialog, buttons};
}

// [SECTION] controls and rating

ControlsDialog& BuildControls() {
    // Uses order 21, one above the pause dialog's 20, because this dialog is opened from the pause
    // menu. The rating dialog uses 22 and settings 25 in the same way.
    RectTransform& window = K::Dialog("ControlsDialog", 21, {1500.0f, 900.0f});
    GameObject& root = window.transform().parent()->gameObject();
    auto& dialog = root.AddComponent<ControlsDialog>();
    engine::Transform& w = window.transform();
    K::Label(w, "ControlsTitleTxt", K::kTop, {0.0f, -30.0f}, {900.0f, 90.0f},
             {"CONTROLS", "操作方法", "CONTROLES"}, 60.0f);
    // The order is English, Japanese, Spanish, as in every caption here. Adjacent literals join
    // into one string and only the commas separate languages, so losing a comma would merge two
    // texts. The keys are written out by hand: a changed binding has to be edited in all three.
    const Words lines = {
        "Move: left stick, W A S D, or the controller's left stick\n"
        "Camera: right stick, arrow keys, right mouse drag, or the right stick\n"
        "Jump: JUMP, Space, or A      Sprint: RUN, Left Shift, or B\n"
        "Crouch: DUCK      Aim: AIM      Attack: F, or X on the controller\n"
        "Drive: get in with the action button; C accelerates, X brakes, or the shoulders\n"
        "Pause: the II button, Esc, or Start      Map: MAP      Full screen: F11",
        "移動: 左スティック、W A S D、コントローラーの左スティック\n"
        "カメラ: 右スティック、矢印キー、右ドラッグ、右スティック\n"
        "ジャンプ: ジャンプボタン、スペース、A      ダッシュ: ダッシュボタン、左Shift、B\n"
        "しゃがむ: しゃがむボタン      構える: エイムボタン      攻撃: F、コントローラーのX\n"
        "運転: アクションボタンで乗る。C でアクセル、X でブレーキ、またはショルダー\n"
        "ポーズ: II ボタン、Esc、Start      マップ: マップボタン      全画面: F11",
        "Mover: stick izquierdo, W A S D o el stick izquierdo del mando\n"
        "Cámara: stick derecho, flechas, arrastrar con el botón derecho o el stick derecho\n"
        "Saltar: SALTAR, Espacio o A      Correr: CORRER, Mayús izquierda o B\n"
        "Agacharse: AGACHARSE      Apuntar: APUNTAR      Atacar: F, o X en el mando\n"
        "Conducir: sube con el botón de acción; C acelera, X frena, o los gatillos\n"
        "Pausa: el botón II, Esc o Start      Mapa: MAPA      Pantalla completa: F11"};
    K::Label(w, "ControlsTxt", K::kTop, {0.0f, -150.0f}, {1400.0f, 560.0f}, lines, 36.0f,
             engine::TextAnchor::UpperLeft);
    Ref<ControlsDialog> c = dialog;
    K::Button(
        w, "ControlsCloseBtn", K::kBottom, {0.0f, 40.0f}, {420.0f, 100.0f}, {"OK", "決定", "ACEPTAR"},
        [c] { c->CloseBtn(); }, K::kAccent);
    return dialog;
}

void BuildRate(const PlayHud& hud) {
    RectTransform& window = K::Dialog("RateDialog", 22, {1000.0f, 560.0f});
    auto& dialog = window.transform().parent()->gameObject().AddComponent<RateDialog>();
    // ShowRateDialog gets an object of its own, so switching the dialog's root off does not switch
    // it off too. The HUD reaches the rating dialog through it.
    auto& offer = GameObject::Create("ShowRateDialog").AddComponent<ShowRateDialog>();
    offer.rateDialog = dialog;
    hud.uiInPlay->showRateDialog = offer;
    engine::Transform& w = window.transform();
    K::Label(w, "RateTxt", K::kTop, {0.0f, -60.0f}, {900.0f, 220.0f},
             {"Enjoying Brakvale?\nPlease rate it in the store.",
              "Brakvale を楽しんでいますか?\nストアで評価してください。",
              "¿Te gusta Brakvale?\nValóralo en la tienda."},
             44.0f);
    Ref<RateDialog> r = dialog;
    // The two buttons are 400 wide and centred at -230 and 230, so their inner edges are at -30
    // and 30, with 60 units between them.
    K::Button(
        w, "RateNowBtn", K::kBottom, {-230.0f, 50.0f}, {400.0f, 100.0f}, {"RATE", "評価する", "VALORAR"},
        [r] { r->RateBtn(); }, K::kAccent);
    K::Button(w, "NoThanksBtn", K::kBottom, {230.0f, 50.0f}, {400.0f, 100.0f},
              {"NO THANKS", "いいえ", "NO, GRACIAS"}, [r] { r->NoThanksBtn(); });
}

// [SECTION] map

/// The city from above: every ground, road, sidewalk, park and building box as a rectangle of its
/// own colour at the map's scale, world (0, 0) at the content's origin.
void DrawCity(engine::Transform& content, const CityLayout& city) {
    // Rectangles are created in layout order, so a box listed later is a later sibling. Kinds are
    // matched by text: apart from the two skipped here, any kind is drawn, including one added to
    // the layout later.
    for (const CityLayout::Box& box : city.boxes) {
        if (box.kind == "wall" || box.kind == "counter") {
            continue;
        }
        // Position and size must use the same scale, or neighbouring boxes would gap or overlap.
        // The height is dropped: at a ratio of 2, a box of size (20, 30, 10) would become a
        // rectangle 40 wide and 20 high.
        const Vector2 at = MapMarker::MapPosition(box.center);
        const Vector2 size{box.size.x * MapMarker::ratio, box.size.z * MapMarker::ratio};
        RectTransform& rt = UiKit::Place("Map_" + box.name, content, K::kCentre, at, size);
        Color tone = box.color;
        // Buildings are darkened, with blue reduced a little less, to set them apart from the
        // ground: a grey of 0.8 becomes (0.6, 0.6, 0.64). Alpha is forced to 1, whatever the box
        // colour had.
        if (box.kind == "building") {
            tone = Color(tone.r * 0.75f, tone.g * 0.75f, tone.b * 0.8f, 1.0f);
        }
        UiKit::Fill(rt, tone, false);
    }
}

// Places an icon at the target's present map position and gives its MapMarker the target. It
// returns nothing, so a caller that needs the component has to fetch it from the content's last
// child.
void Marker(engine::Transform& content, const std::string& name, engine::Transform& target, Color color,
            const char* sprite, float size) {
    RectTransform& rt =
        UiKit::Place(name, content, K::kCentre, MapMarker::MapPosition(target.position()), {size, size});
    UiKit::Fill(rt, color, false).sprite = sprite;
    rt.gameObject().AddComponent<MapMarker>().target = target;
}

/// The map's explanation, over the map screen.
Tutorial_Map& BuildMapTutorial() {
    RectTransform& window = K::Dialog("MapTutorialDialog", 16, {1100.0f, 560.0f});
    auto& tutorial = window.transform().parent()->gameObject().AddComponent<Tutorial_Map>();
    engine::Transform& w = window.transform();
    K::Label(w, "MapTutorialTitleTxt", K::kTop, {0.0f, -30.0f}, {900.0f, 80.0f},
             {"THE MAP", "マップ", "EL MAPA"}, 52.0f);
    // The colours named here describe the marker colours set in BuildMap. Change one and the other
    // must follow, in all three languages.
    K::Label(w, "MapTutorialTxt", K::kTop, {0.0f, -130.0f}, {1000.0f, 260.0f},
             {"The green arrow is you, pointing the way you face.\n"
              "Blue: your home and bed. Red: the hospital.\n"
              "Yellow: the gun shop. Purple: the character shop.",
              "緑の矢印があなた。向いている方向を指す。\n"
              "青: 自宅とベッド。赤: 病院。\n"
              "黄: 銃の店。紫: キャラクターの店。",
              "La flecha verde eres tú, apunta hacia donde miras.\n"
              "Azul: tu casa y tu cama. Rojo: el hospital.\n"
              "Amarillo: la armería. Morado: la tienda de personajes."},
             36.0f);
    Ref<Tutorial_Map> t = tutorial;
    K::Button(
        w, "MapTutorialCloseBtn", K::kBottom, {0.0f, 40.0f}, {380.0f, 100.0f}, {"OK", "OK", "VALE"},
        [t] { t->Close(); }, K::kAccent);
    return tutorial;
}

// Builds the map once, as a hidden canvas. The city's spots, the player and the vehicle rig must
// already exist, because markers are made only for what is found at this moment.
MapManager& BuildMap(const PlayHud& hud, AssetContainer& container, AdManager& ads, const CityLayout& city,
                     engine::Transform& hudArea) {
    engine::Canvas& canvas = UiKit::MakeCanvas("MapDialog", 15);
    UiKit::Fill(UiKit::Stretch("MapBackground", canvas.transform()), Color(0.12f, 0.14f, 0.12f, 1.0f));
    // Everything on the map is offset from this object's centre, so its size of 10 by 10 does not
    // limit the map. MapManager receives it as mapContent, the one parent of the city and all
    // markers.
    RectTransform& content =
        UiKit::Place("MapContent", canvas.transform(), K::kCentre, Vector2::zero, {10.0f, 10.0f});
    DrawCity(content.transform(), city);
    struct Place {
        const char* spot;
        Color color;
    };
    const Place places[] = {{"Home_Bed", Color(0.3f, 0.8f, 1.0f, 1.0f)},
                            {"Hospital_Entrance", Color(1.0f, 0.3f, 0.35f, 1.0f)},
                            {"GunShop_Customer", Color(1.0f, 0.85f, 0.2f, 1.0f)},
                            {"CharaShop_Customer", Color(0.8f, 0.4f, 1.0f, 1.0f)}};
    for (const Place& p : places) {
        // Spots are looked up by object name, and one the layout lacks simply gets no marker.
        if (GameObject* spot = GameObject::Find(p.spot)) {
            Marker(content.transform(), std::string("MapMarker_") + p.spot, spot->transform(), p.color,
                   "circle", 34.0f);
        }
    }
    auto& manager = canvas.gameObject().AddComponent<MapManager>();
    // With no player the map still works as a city plan, and playerMarker stays unset.
    if (container.player) {
        Marker(content.transform(), "MapMarker_Player", container.player->transform(),
               Color(0.2f, 1.0f, 0.4f, 1.0f), "arrow", 46.0f);
        // Takes the marker just created, which is the last child of the content. Nothing may be
        // added to the content between the Marker call and this line, or the wrong object would be
        // set up as the player.
        auto* marker = content.transform().children().back()->gameObject().GetComponent<MapMarker>();
        marker->isPlayer = true;
        // A vehicle camera is needed only when there is a control switch. Whoever sets
        // controlSwitch in the container must set vehicleCam as well, since it is used here
        // without a check of its own.
        if (container.controlSwitch) {
            marker->camParent_vehicle = container.vehicleCam->transform();
            marker->controlSwitch = container.controlSwitch;
        }
        manager.playerMarker = *marker;
    }
    manager.uiInPlay = hud.uiInPlay;
    manager.mapUIHolder = canvas.gameObject();
    manager.adManager = ads;
    manager.mapContent = content;
    Ref<MapManager> m = manager;
    // The title sits on a dark backing so that it reads over any part of the city.
    RectTransform& titleBack =
        UiKit::Place("MapTitleBack", canvas.transform(), K::kTop, {0.0f, -30.0f}, {600.0f, 80.0f});
    UiKit::Fill(titleBack, K::kWindow, false);
    K::Label(titleBack.transform(), "MapTitleTxt", K::kCentre, Vector2::zero, {600.0f, 80.0f},
             {"MAP", "マップ", "MAPA"}, 56.0f);
    K::Button(
        canvas.transform(), "MapCloseBtn", K::kTopRight, {-40.0f, -30.0f}, {220.0f, 90.0f},
        {"CLOSE", "閉じる", "CERRAR"}, [m] { m->Close(); }, K::kAccent);
    // Hidden only after all its parts are in place; MapBtn sits in the HUD, so it stays reachable.
    canvas.gameObject().SetActive(false);
    Ref<Tutorial_Map> tutorial = BuildMapTutorial();
    K::ButtonOn(
        UiKit::Anchored("MapBtn", hudArea, UiKit::Anchor::TopRight, {420.0f, 114.0f}, {110.0f, 80.0f}),
        {"MAP", "マップ", "MAPA"},
        [m, tutorial] {
            // The map opens first, then its explanation is given its turn. PreOpen runs on every
            // press; nothing here tests whether the player has already seen the text.
            m->Open();
            tutorial->PreOpen();
        },
        Color(0.0f, 0.0f, 0.0f, 0.65f), 32.0f);
    return manager;
}

// [SECTION] radar

void BuildRadar(AssetContainer& container, engine::Transform& hudArea) {
    // The panel starts 40 units from the left and is 260 wide, so it ends at 300. The recovery
    // button starts at 320 on the same top offset, which leaves 20 units between them.
    RectTransform& radar =
        UiKit::Anchored("Radar", hudArea, UiKit::Anchor::TopLeft, {40.0f, 200.0f}, {kRadarSize, kRadarSize});
    UiKit::Fill(radar, Color(0.0f, 0.0f, 0.0f, 0.35f), false).sprite = "circle";
    // Half the panel's size, so a fainter disc 130 across marks half the radar's radius.
    RectTransform& rim = UiKit::Place("RadarRim", radar.transform(), K::kCentre, Vector2::zero,
                                      {kRadarSize * 0.5f, kRadarSize * 0.5f});
    UiKit::Fill(rim, Color(1.0f, 1.0f, 1.0f, 0.08f), false).sprite = "circle";
    RectTransform& centre =
        UiKit::Place("RadarCentre", radar.transform(), K::kCentre, Vector2::zero, {14.0f, 20.0f});
    UiKit::Fill(centre, Color(0.2f, 1.0f, 0.4f, 1.0f), false).sprite = "arrow";
    // Only the panel is built here. The container gets the panel and the dot template, so that
    // code holding the container can add dots; the template must be registered before this load.
    container.radar = radar.transform();
    container.radarMarkerTemplate = engine::Resources::Load<engine::Template>(kRadarMarkerPath);
}

// [SECTION] recovery

void BuildRecovery(const PlayHud& hud, AssetContainer& container, engine::Transform& hudArea) {
    RectTransform& window = K::Dialog("RecoverDialog", 20, {1000.0f, 600.0f});
    GameObject& root = window.transform().parent()->gameObject();
    auto& dialog = root.AddComponent<RecoverDialog>();
    engine::Transform& w = window.transform();
    K::Label(w, "RecoverTxt", K::kTop, {0.0f, -60.0f}, {900.0f, 240.0f},
             {"Watch a short video to restore your life?", "動画を見てライフを回復しますか?",
              "¿Ver un vídeo corto para recuperar la vida?"},
             46.0f);
    Ref<RecoverDialog> r = dialog;
    K::Button(
        w, "RecoverPlayBtn", K::kBottom, {-230.0f, 50.0f}, {400.0f, 110.0f}, {"WATCH", "見る", "VER"},
        [r] { r->PlayVidBtn(); }, K::kAccent);
    K::Button(w, "RecoverCloseBtn", K::kBottom, {230.0f, 50.0f}, {400.0f, 110.0f},
              {"CLOSE", "閉じる", "CERRAR"}, [r] { r->Close(); });

    // RecoverBtn sits on the HUD's root and not on the button it controls, so deactivating the
    // button does not deactivate the component.
    auto& offer = hud.root->AddComponent<RecoverBtn>();
    engine::Button& button = K::ButtonOn(
        UiKit::Anchored("RecoverBtn", hudArea, UiKit::Anchor::TopLeft, {320.0f, 200.0f}, {230.0f, 80.0f}),
        {"+ LIFE", "+ ライフ", "+ VIDA"}, [r] { r->Open(); }, Color(0.04f, 0.36f, 0.18f, 0.92f), 34.0f);
    offer.recoverBtn = button.gameObject();
    offer.recoverDialog = root;
    offer.starManager = container.starManager;
    dialog.recoverBtn = offer;
    // The same offer is shared by all who may need it. The stage and star managers must already be
    // in the container, as they are used unchecked, while the act generator is optional and is
    // skipped when absent.
    container.stageManager->recoverBtn = offer;
    container.starManager->recoverBtn = offer;
    if (auto* generator = engine::FindObjectOfType<ActGenerator>(true)) {
        generator->recoverBtn = offer;
    }
    dialog.generalSE = container.generalSE;
    dialog.uiInPlay = hud.uiInPlay;
    dialog.recoverDrink = engine::Resources::Load<engine::Template>(kRecoverDrinkPath);
    // Without a player the dialog has no one to restore, and the attack hook below is not set.
    if (container.player) {
        dialog.player = container.player;
        offer.attackCtrlPlayer = container.player->GetComponent<AttackCtrlPlayer>();
        if (offer.attackCtrlPlayer) {
            // The attack controller gets a plain callback to CloseObjs. It captures a Ref, because
            // capturing `offer` by value would copy the component.
            Ref<RecoverBtn> withdraw = offer;
            offer.attackCtrlPlayer->recoverBtn = [withdraw] { withdraw->CloseObjs(); };
        }
    }
}

}  // namespace

// [SECTION] entry point

void RegisterPlayMenuTemplates() {
    // A lambda that returned the builder's result directly would deduce a GameObject by value and
    // try to copy it; std::ref keeps it a reference to the object that was built.
    engine::Template::Register(kRadarMarkerPath, [] { return std::ref(BuildRadarDot()); });
    engine::Template::Register(kRecoverDrinkPath, [] { return std::ref(BuildRecoverDrink()); });
}

void BuildPlayMenus(const PlayHud& hud, AssetContainer& container, const CityLayout& city) {
    GameSettings::Apply();
    // May be null, as when the scene has no missions, so it is passed on as a pointer. The ad
    // manager is made before the menus because they store a reference to it.
    auto* act = engine::FindObjectOfType<ActManager>(true);
    AdManager& ads = BuildAdObjects(act);
    engine::Transform& hudArea = *hud.uiInPlay->safeAreaPanel;
    const PauseParts pause = BuildPause(hud, ads, hudArea);
    // The controls dialog is reached in two ways: the pause buttons hold the component, while the
    // HUD holds its game object.
    ControlsDialog& controls = BuildControls();
    pause.buttons->controlsDialog = controls;
    hud.uiInPlay->controlsDialog = controls.gameObject();
    pause.buttons->settingsDialog = BuildSettingsMenu(25).gameObject();
    BuildRate(hud);
    BuildMap(hud, container, ads, city, hudArea);
    BuildRadar(container, hudArea);
    BuildRecovery(hud, container, hudArea);
    container.stageManager->adManager = ads;
    // The mission screens are built before the ad objects.
    if (auto* clear = engine::FindObjectOfType<ClearDialog>(true)) {
        clear->adManager = ads;
    }
    if (auto* list = engine::FindObjectOfType<MissionListDialog>(true)) {
        list->adManager = ads;
        // The controls dialog borrows the mission list's tutorial button. If there is no mission
        // list, this field is left as it was.
        controls.tutorial_missionBtn = list->tutorial_missionBtn;
    }
    if (auto* desc = engine::FindObjectOfType<MissionDesc>(true)) {
        desc->adManager = ads;
    }
}

}  // namespace game
