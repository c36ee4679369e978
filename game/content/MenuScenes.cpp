#include "game/content/MenuScenes.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/content/FirstStart.h"
#include "game/content/UiKit.h"
#include "game/foundation/Loading.h"
#include "game/foundation/SceneTransition.h"
#include "game/foundation/SetSafeArea.h"
#include "game/foundation/TransData.h"
#include "game/foundation/UnderDevelop.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};
const Color kBackground(0.10f, 0.12f, 0.16f, 1.0f);
// Deep enough that white captions on it read at 4.5:1 or more.
const Color kAccent(0.72f, 0.30f, 0.02f, 1.0f);

/// A full-screen background and a safe-area panel on a new canvas; returns the panel.
RectTransform& MenuCanvas(const std::string& name) {
    engine::Canvas& canvas = UiKit::MakeCanvas(name, 0);
    UiKit::Fill(UiKit::Stretch("Background", canvas.transform()), kBackground);
    RectTransform& area = UiKit::Stretch("SafeArea", canvas.transform());
    area.gameObject().AddComponent<SetSafeArea>();
    return area;
}

/// The full-screen panel shown while a scene switch is under way (inactive until then).
GameObject& LoadingPanel(engine::Transform& parent) {
    RectTransform& panel = UiKit::Stretch("LoadingPanel", parent);
    UiKit::Fill(panel, Color(0.0f, 0.0f, 0.0f, 0.85f));
    UiKit::Label(UiKit::Stretch("LoadingPanelTxt", panel.transform()),
                 {"Loading...", "読み込み中...", "Cargando..."}, 56.0f);
    panel.gameObject().SetActive(false);
    return panel.gameObject();
}

SceneTransition& Transition(SceneTransition::Scene next, GameObject& panel) {
    auto& transition = GameObject::Create("SceneTransition").AddComponent<SceneTransition>();
    transition.next = next;
    transition.loadingPanel = panel;
    return transition;
}

void Title(engine::Transform& parent, const UiKit::Words& text, float y) {
    UiKit::Label(UiKit::Place("Title", parent, kCentre, {0.0f, y}, {1400.0f, 160.0f}), text, 110.0f);
}

}  // namespace

void BuildLoadingScene() {
    AddFirstStartRoutine();
    RectTransform& area = MenuCanvas("LoadingUI");
    Title(area.transform(), "BRAKVALE", 120.0f);
    RectTransform& bar =
        UiKit::Place("LoadingSlider", area.transform(), kCentre, {0.0f, -120.0f}, {900.0f, 28.0f});
    engine::Slider& slider = UiKit::MakeBar(bar, Color(1.0f, 1.0f, 1.0f, 0.15f), kAccent, 1.0f, nullptr);
    slider.SetValueWithoutNotify(0.0f);
    auto& loading = GameObject::Create("Loading").AddComponent<Loading>();
    loading.loadingSlider = slider;
}

void BuildHomeScene() {
    AddFirstStartRoutine();
    RectTransform& area = MenuCanvas("HomeUI");
    Title(area.transform(), "BRAKVALE", 220.0f);
    RectTransform& start =
        UiKit::Place("StartBtn", area.transform(), kCentre, {0.0f, -60.0f}, {520.0f, 150.0f});
    engine::Button& startBtn = UiKit::MakeButton(start, kAccent, {"START", "スタート", "EMPEZAR"}, 64.0f);
    RectTransform& chara =
        UiKit::Place("CharaBtn", area.transform(), kCentre, {0.0f, -250.0f}, {520.0f, 110.0f});
    engine::Button& charaBtn = UiKit::MakeButton(chara, Color(1.0f, 1.0f, 1.0f, 0.25f),
                                                 {"CHARACTER", "キャラクター", "PERSONAJE"}, 44.0f);
    GameObject& panel = LoadingPanel(area.transform());
    engine::Ref<SceneTransition> toPlay = Transition(SceneTransition::Scene::Play, panel);

    startBtn.onClick.push_back([toPlay] {
        if (!toPlay) {
            return;
        }
        TransData::fromHomeToPlay = true;
        toPlay->Transit();
    });
    // The character screen is not preloaded: the one held background load is the city's.
    engine::Ref<GameObject> panelRef = panel;
    charaBtn.onClick.push_back([panelRef] {
        if (panelRef) {
            panelRef->SetActive(true);
        }
        engine::SceneManager::LoadScene("Edit");
    });
    GameObject::Create("UnderDevelop").AddComponent<UnderDevelop>();
}

void BuildEditScene() {
    AddFirstStartRoutine();
    RectTransform& area = MenuCanvas("EditUI");
    Title(area.transform(), {"CHARACTER", "キャラクター", "PERSONAJE"}, 300.0f);
    UiKit::Label(UiKit::Place("EditNote", area.transform(), kCentre, {0.0f, 80.0f}, {1400.0f, 80.0f}),
                 {"Character editing comes in a later version.",
                  "キャラクターの編集は今後のバージョンで追加されます。",
                  "La edición de personajes llegará en una versión futura."},
                 40.0f);
    RectTransform& back =
        UiKit::Place("BackBtn", area.transform(), kCentre, {0.0f, -200.0f}, {520.0f, 130.0f});
    engine::Button& backBtn = UiKit::MakeButton(back, kAccent, {"BACK", "もどる", "VOLVER"}, 56.0f);
    engine::Ref<SceneTransition> toHome =
        Transition(SceneTransition::Scene::Home, LoadingPanel(area.transform()));
    backBtn.onClick.push_back([toHome] {
        if (toHome) {
            toHome->Transit();
        }
    });
    GameObject::Create("UnderDevelop").AddComponent<UnderDevelop>();
}

void RegisterMenuScenes() {
    engine::SceneManager::Register("Loading", BuildLoadingScene);
    engine::SceneManager::Register("Home", BuildHomeScene);
    engine::SceneManager::Register("Edit", BuildEditScene);
}

}  // namespace game
