/*
 * Registers the Loading, Home and Edit scenes and builds the first of them. The loading screen is
 * a plain canvas with a title and a bar, and the bar is handed to the Loading component. The other
 * two builders only pass on to the home and edit code.
 */
#include "game/content/MenuScenes.h"

#include "engine/core/SceneManager.h"
#include "game/content/FirstStart.h"
#include "game/content/HomeEditScenes.h"
#include "game/content/UiKit.h"
#include "game/foundation/Loading.h"
#include "game/foundation/SetSafeArea.h"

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
    // The background hangs from the canvas itself and so fills the whole screen, while the content
    // goes into the narrower safe-area panel.
    engine::Canvas& canvas = UiKit::MakeCanvas(name, 0);
    UiKit::Fill(UiKit::Stretch("Background", canvas.transform()), kBackground);
    RectTransform& area = UiKit::Stretch("SafeArea", canvas.transform());
    area.gameObject().AddComponent<SetSafeArea>();
    return area;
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
    // Starts the bar empty without raising a change event.
    slider.SetValueWithoutNotify(0.0f);
    auto& loading = GameObject::Create("Loading").AddComponent<Loading>();
    loading.loadingSlider = slider;
}

void BuildHomeScene() {
    BuildHome();
}

void BuildEditScene() {
    BuildEdit();
}

void RegisterMenuScenes() {
    // Comes first because BuildEdit loads the item template by path. The scene names below must
    // match those passed to LoadScene, such as "Edit" from the home menu's character button.
    RegisterHomeEditTemplates();
    engine::SceneManager::Register("Loading", BuildLoadingScene);
    engine::SceneManager::Register("Home", BuildHomeScene);
    engine::SceneManager::Register("Edit", BuildEditScene);
}

}  // namespace game
