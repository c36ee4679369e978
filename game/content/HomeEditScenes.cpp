/*
 * Builds the home and character edit scenes in code: a lit room with a camera, a menu panel over
 * it, and the components that run them. Each builder starts with the first-start routine and the
 * settings, creates its objects, then links the UI component, the loading panel and the scene
 * transition together. Button callbacks hold Refs and call into those components, so the logic
 * lives there and not here. The edit scene also needs its list item template, which must be
 * registered before BuildEdit runs.
 */
#include "game/content/HomeEditScenes.h"

// Index: [SECTION] shared pieces, [SECTION] home, [SECTION] edit.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollList.h"
#include "game/content/AdObjects.h"
#include "game/content/BodyTemplates.h"
#include "game/content/DialogKit.h"
#include "game/content/FirstStart.h"
#include "game/content/SettingsMenu.h"
#include "game/content/UiKit.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/GameSettings.h"
#include "game/foundation/SceneTransition.h"
#include "game/foundation/SetSafeArea.h"
#include "game/foundation/UnderDevelop.h"
#include "game/ui/EditItem_Chara.h"
#include "game/ui/EditManager.h"
#include "game/ui/HomeChara.h"
#include "game/ui/SettingsDialog.h"
#include "game/ui/UIinEdit.h"
#include "game/ui/UIinHome.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::RectTransform;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using K = DialogKit;

namespace {

// Shared by the registration and by BuildEdit's load, so the two cannot drift apart.
constexpr const char* kEditItemPath = "UI/EditItem_Chara";
const Color kPanel(0.08f, 0.10f, 0.14f, 0.82f);

// [SECTION] shared pieces

std::shared_ptr<engine::Material> Paint(Color color) {
    // Each call makes a fresh material, so floor and wall can be changed independently, unlike the
    // cached ones of FigureMaterial.
    auto m = std::make_shared<engine::Material>();
    m->color = color;
    return m;
}

/// A lit room: sky, sun, a floor and a back wall; the camera at `camPos` looking at `lookAt`.
engine::Transform& BuildRoom(const Vector3& camPos, const Vector3& lookAt) {
    auto sky = std::make_shared<engine::Material>();
    sky->skyTop = {0.16f, 0.20f, 0.30f};
    sky->skyHorizon = {0.30f, 0.34f, 0.42f};
    sky->skyBottom = {0.20f, 0.20f, 0.22f};
    // RenderSettings is static and not part of the scene's objects, so sky, ambient light, fog and
    // sun are all set here rather than left as the previous scene had them.
    engine::RenderSettings::skybox = sky;
    engine::RenderSettings::ambientLight = {0.5f, 0.5f, 0.55f};
    engine::RenderSettings::fog = false;
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetEulerAngles({40.0f, 150.0f, 0.0f});
    engine::RenderSettings::sun = &sun.AddComponent<engine::Light>();
    GameObject& floor = GameObject::Create("Floor");
    floor.transform().SetLocalScale({12.0f, 1.0f, 12.0f});
    floor.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Plane, Paint({0.34f, 0.33f, 0.36f}));
    GameObject& wall = GameObject::Create("BackWall");
    wall.transform().SetPosition({0.0f, 3.0f, 3.0f});
    wall.transform().SetLocalScale({12.0f, 6.0f, 0.2f});
    wall.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, Paint({0.42f, 0.40f, 0.44f}));
    GameObject& cam = GameObject::Create("MenuCamera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(camPos);
    cam.transform().LookAt(lookAt);
    cam.AddComponent<engine::Camera>();
    // The camera's transform is returned because the home figure needs it; BuildEdit ignores it.
    return cam.transform();
}

/// The menu canvas over the room (no background of its own) and its safe-area panel.
RectTransform& OverlayCanvas(const std::string& name) {
    // Callers put their panels under the returned safe-area panel, not under the canvas, so
    // SetSafeArea on that one object governs the whole menu.
    engine::Canvas& canvas = UiKit::MakeCanvas(name, 0);
    RectTransform& area = UiKit::Stretch("SafeArea", canvas.transform());
    area.gameObject().AddComponent<SetSafeArea>();
    return area;
}

// Covers its parent with a dark sheet and a caption in three languages. It is made hidden, so
// whatever starts a scene load has to activate it.
GameObject& LoadingPanel(engine::Transform& parent) {
    RectTransform& panel = UiKit::Stretch("LoadingPanel", parent);
    UiKit::Fill(panel, Color(0.0f, 0.0f, 0.0f, 0.85f));
    K::Label(panel.transform(), "LoadingPanelTxt", K::kCentre, Vector2::zero, {900.0f, 120.0f},
             {"Loading...", "読み込み中...", "Cargando..."}, 56.0f);
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

// Puts the transition on an object of its own and ties it to the scene to load and the panel that
// goes with it. Each scene makes one: home leads to Play, edit leads back to Home.
SceneTransition& Transition(SceneTransition::Scene next, GameObject& panel) {
    auto& transition = GameObject::Create("SceneTransition").AddComponent<SceneTransition>();
    transition.next = next;
    transition.loadingPanel = panel;
    return transition;
}

// [SECTION] home

void BuildHomeFigure() {
    GameObject& target = GameObject::Create("AimTarget");
    target.transform().SetPosition({-4.0f, 1.45f, -2.5f});
    // A second viewpoint kept as a bare transform with no camera on it. HomeChara receives it next
    // to the real camera's transform.
    GameObject& rpgCam = GameObject::Create("CamPos_RPG");
    rpgCam.transform().SetPosition({1.6f, 1.7f, -2.6f});
    rpgCam.transform().LookAt({0.4f, 1.2f, 0.0f});
    engine::Transform& cam = BuildRoom({1.3f, 1.45f, -3.4f}, {0.3f, 1.1f, 0.0f});
    GameObject& holder = GameObject::Create("HomeChara");
    holder.transform().SetPosition({0.6f, 0.0f, 0.0f});
    // A yaw of 235 degrees turns z forward to about (-0.82, -0.57) in x and z. AimTarget lies at
    // about 242 degrees from here, so the body already faces roughly where it aims.
    holder.transform().SetRotation(Quaternion::Euler(0.0f, 235.0f, 0.0f));
    auto& chara = holder.AddComponent<HomeChara>();
    chara.aimTarget = target.transform();
    chara.cam = cam;
    chara.camPos_RPG = rpgCam.transform();
}

}  // namespace

// Builds the room and figure first, then the menu. The loading panel has to exist before the
// transition and the character button, since both refer to it.
void BuildHome() {
    AddFirstStartRoutine();
    GameSettings::Apply();
    BuildHomeFigure();
    RectTransform& area = OverlayCanvas("HomeUI");
    RectTransform& panel =
        UiKit::Place("HomePanel", area.transform(), {0.0f, 0.5f}, {60.0f, 0.0f}, {720.0f, 960.0f});
    UiKit::Fill(panel, kPanel);
    engine::Transform& p = panel.transform();
    K::Label(p, "Title", K::kTop, {0.0f, -40.0f}, {680.0f, 150.0f}, {"BRAKVALE", "BRAKVALE", "BRAKVALE"},
             100.0f);

    auto& ui = panel.gameObject().AddComponent<UIinHome>();
    // Captured by value in the callbacks below, because they run long after this function and its
    // locals are gone.
    Ref<UIinHome> u = ui;
    GameObject& loading = LoadingPanel(area.transform());
    ui.sceneTransition = Transition(SceneTransition::Scene::Play, loading);
    ui.settingsDialog = BuildSettingsMenu(30).gameObject();

    K::Button(
        p, "StartBtn", K::kTop, {0.0f, -240.0f}, {560.0f, 150.0f}, {"START", "スタート", "EMPEZAR"},
        [u] { u->StartBtn(); }, K::kAccent, 64.0f);
    // The character screen is not preloaded: the one held background load is the city's.
    Ref<GameObject> loadingRef = loading;
    K::Button(p, "CharaBtn", K::kTop, {0.0f, -420.0f}, {560.0f, 110.0f},
              {"CHARACTER", "キャラクター", "PERSONAJE"}, [loadingRef] {
                  // The panel goes up before the load is requested. This button bypasses
                  // SceneTransition, so it has to show the panel itself.
                  loadingRef->SetActive(true);
                  engine::SceneManager::LoadScene("Edit");
              });
    K::Button(p, "SettingsBtn", K::kTop, {0.0f, -550.0f}, {560.0f, 100.0f}, {"SETTINGS", "設定", "AJUSTES"},
              [u] { u->SettingsBtn(); });
    // One link button: the object's name, the key handed to LinkBtn, the caption and the offset
    // from the panel's top centre.
    struct Link {
        const char* name;
        const char* type;
        Words caption;
        float x, y;
    };
    // Two columns of two. At 270 wide, centres at -140 and 140 leave a gap of 10 between the
    // columns; rows 110 apart and 90 high leave a gap of 20.
    const Link links[] = {
        {"SocialBtn", "twitter", {"SOCIAL", "SNS", "REDES"}, -140.0f, -690.0f},
        {"VideoBtn", "youtube", {"VIDEOS", "動画", "VÍDEOS"}, 140.0f, -690.0f},
        {"MailBtn", "mail", {"CONTACT", "お問い合わせ", "CONTACTO"}, -140.0f, -800.0f},
        {"PrivacyBtn", "pp", {"PRIVACY", "プライバシー", "PRIVACIDAD"}, 140.0f, -800.0f},
    };
    for (const Link& link : links) {
        // A std::string on purpose: the comparisons below would compare pointers on a const char*,
        // and the callback needs a copy of its own.
        const std::string type = link.type;
        engine::Button& button = K::Button(
            p, link.name, K::kTop, {link.x, link.y}, {270.0f, 90.0f}, link.caption,
            [u, type] { u->LinkBtn(type); }, K::kButton, 32.0f);
        // Only the social and video buttons are put in notShowObjs; contact and privacy are left
        // out of it.
        if (type == "twitter" || type == "youtube") {
            ui.notShowObjs.emplace_back(button.gameObject());
        }
    }
    BuildAdObjects(nullptr);
    GameObject::Create("UnderDevelop").AddComponent<UnderDevelop>();
}

// [SECTION] edit

namespace {

// Builds one row of the character list with a blank caption. The image and text references are
// stored on EditItem_Chara so that each row can be filled in later.
GameObject& BuildEditItem() {
    auto& rt = GameObject::Create("CharaBtn").AddComponent<RectTransform>();
    rt.sizeDelta = {560.0f, 100.0f};
    engine::Button& button = UiKit::MakeButton(rt, Color::black, "", 40.0f);
    auto& item = rt.gameObject().AddComponent<EditItem_Chara>();
    item.image = button.gameObject().GetComponent<engine::Image>();
    // Takes the caption from the button's last child, so this depends on MakeButton adding its
    // text last. Adding another child before this line would make the lookup hit the wrong object.
    item.nameTxt = button.transform().children().back()->gameObject().GetComponent<engine::Text>();
    return rt.gameObject();
}

}  // namespace

// Must run before BuildEdit, which loads the template by the same path.
void RegisterHomeEditTemplates() {
    engine::Template::Register(kEditItemPath, [] { return std::ref(BuildEditItem()); });
}

// EditManager is created inactive early on, gets its references piece by piece as the UI is built,
// and is activated near the end. New fields it needs at wake-up must be set before that point.
void BuildEdit() {
    AddFirstStartRoutine();
    GameSettings::Apply();
    BuildRoom({0.0f, 1.25f, -3.3f}, {0.0f, 1.0f, 0.0f});
    auto& container = GameObject::Create("AssetContainer").AddComponent<AssetContainer>();
    container.charaBodyTemplate = LoadCharaBodyTemplates();
    // Stands right of centre, as the panel takes up the left side of the screen.
    GameObject& bodyHolder = GameObject::Create("BodyHolder");
    bodyHolder.transform().SetPosition({0.9f, 0.0f, 0.0f});

    RectTransform& area = OverlayCanvas("EditUI");
    RectTransform& panel =
        UiKit::Place("EditPanel", area.transform(), {0.0f, 0.5f}, {60.0f, 0.0f}, {720.0f, 960.0f});
    UiKit::Fill(panel, kPanel);
    engine::Transform& p = panel.transform();
    K::Label(p, "Title", K::kTop, {0.0f, -30.0f}, {680.0f, 110.0f},
             {"CHARACTER", "キャラクター", "PERSONAJE"}, 70.0f);

    GameObject& managerObject = GameObject::Create("EditManager");
    managerObject.transform().SetRotation(Quaternion::Euler(0.0f, 200.0f, 0.0f));
    managerObject.SetActive(false);  // wakes once wired
    auto& manager = managerObject.AddComponent<EditManager>();
    auto& ui = panel.gameObject().AddComponent<UIinEdit>();
    Ref<UIinEdit> u = ui;
    Ref<EditManager> m = manager;
    // The two components refer to each other: the buttons reach the manager through the UI
    // component or directly, and the manager reaches back through uiInEdit.
    ui.editManager = manager;
    manager.uiInEdit = ui;
    manager.assetContainer = container;
    manager.bodyHolder = bodyHolder.transform();
    manager.itemTemplate = engine::Resources::Load<engine::Template>(kEditItemPath);

    engine::Button& cateChara =
        K::Button(p, "CateCharaBtn", K::kTop, {-145.0f, -160.0f}, {280.0f, 80.0f},
                  {"CHARACTERS", "キャラ", "PERSONAJES"}, [u] { u->CateBtn("Chara"); });
    engine::Button& cateColor = K::Button(p, "CateColorBtn", K::kTop, {145.0f, -160.0f}, {280.0f, 80.0f},
                                          {"COLOURS", "カラー", "COLORES"}, [u] { u->CateBtn("Color"); });
    // The order is fixed by position: index 0 is the character tab, index 1 the colour tab.
    manager.cateBtnImgs = {cateChara.gameObject().GetComponent<engine::Image>(),
                           cateColor.gameObject().GetComponent<engine::Image>()};

    RectTransform& list = UiKit::Place("CharaList", p, K::kTop, {0.0f, -270.0f}, {600.0f, 520.0f});
    UiKit::Fill(list, Color(0.0f, 0.0f, 0.0f, 0.3f));
    auto& scroll = list.gameObject().AddComponent<engine::ScrollList>();
    scroll.spacing = 12.0f;
    scroll.paddingTop = 12.0f;
    // The content panel is both what the ScrollList works on and the manager's content, so rows
    // put there by the manager are the ones that scroll.
    RectTransform& content = UiKit::Stretch("CharaListContent", list.transform());
    scroll.content = content;
    manager.content = content.transform();
    manager.sv_Chara = list.gameObject();

    // The chooser lies over the same part of the panel as the list, so the two would cover each
    // other if both showed. The manager gets both roots, sv_Chara and colorUIHolder.
    RectTransform& colors = UiKit::Place("ColorUI", p, K::kTop, {0.0f, -300.0f}, {600.0f, 200.0f});
    // The direction travels as text: "L" for the previous colour and "R" for the next, so these
    // strings must agree with what ChangeColor tests.
    K::Button(
        colors.transform(), "ColorLBtn", {0.0f, 0.5f}, {0.0f, 0.0f}, {150.0f, 130.0f},
        {"PREV", "前へ", "ANTERIOR"}, [m] { m->ChangeColor("L"); }, K::kButton, 36.0f);
    K::Button(
        colors.transform(), "ColorRBtn", {1.0f, 0.5f}, {0.0f, 0.0f}, {150.0f, 130.0f},
        {"NEXT", "次へ", "SIGUIENTE"}, [m] { m->ChangeColor("R"); }, K::kButton, 36.0f);
    RectTransform& index =
        UiKit::Place("ColorIndexTxt", colors.transform(), K::kCentre, Vector2::zero, {260.0f, 110.0f});
    manager.colorIndexTxt = UiKit::Label(index, "", 60.0f);
    manager.colorUIHolder = colors.gameObject();

    GameObject& loading = LoadingPanel(area.transform());
    ui.sceneTransition = Transition(SceneTransition::Scene::Home, loading);
    K::Button(
        p, "BackBtn", K::kBottom, {0.0f, 40.0f}, {560.0f, 110.0f}, {"BACK", "もどる", "VOLVER"},
        [u] { u->Close(); }, K::kAccent, 56.0f);
    // Every reference set above is in place by now. Activating earlier would let EditManager wake
    // with content, colorIndexTxt or the tab images still unset.
    managerObject.SetActive(true);
    BuildAdObjects(nullptr);
    GameObject::Create("UnderDevelop").AddComponent<UnderDevelop>();
}

}  // namespace game
