/*
 * Lays out the settings window as a title, six rows and a close button, and connects the controls
 * to a SettingsDialog. The two row helpers put a caption on the left and a slider or a button on
 * the right. Input goes from a control to the dialog through a callback, and the dialog keeps the
 * sliders and value texts in its fields.
 */
#include "game/content/SettingsMenu.h"

#include <functional>

#include "engine/core/Ref.h"
#include "game/content/DialogKit.h"
#include "game/content/UiKit.h"
#include "game/foundation/GameSettings.h"
#include "game/ui/SettingsDialog.h"

namespace game {

using engine::Color;
using engine::RectTransform;
using engine::Ref;
using K = DialogKit;

namespace {

constexpr float kRowHeight = 100.0f;
constexpr float kFirstRow = -150.0f;

// Offsets are negative because rows run downwards from the window's top: row 0 is at -150 and row
// 5 at -150 - 5 * 100 = -650.
float Row(int index) {
    return kFirstRow - kRowHeight * static_cast<float>(index);
}

engine::Slider& SliderRow(engine::Transform& w, int row, const char* name, const Words& caption, float lo,
                          float hi, std::function<void(float)> onChange) {
    K::Label(w, std::string(name) + "Txt", K::kTop, {-330.0f, Row(row)}, {500.0f, 80.0f}, caption, 38.0f,
             engine::TextAnchor::MiddleLeft);
    // The bar is 40 high and the caption 80, so it is lowered by half the difference, 20, to keep
    // their middles level.
    RectTransform& rt = UiKit::Place(name, w, K::kTop, {250.0f, Row(row) - 20.0f}, {520.0f, 40.0f});
    engine::Image* fill = nullptr;
    engine::Slider& slider = UiKit::MakeBar(rt, Color(1.0f, 1.0f, 1.0f, 0.15f), K::kAccent, hi, &fill);
    slider.minValue = lo;
    slider.interactable = true;
    slider.onValueChanged.push_back(std::move(onChange));
    return slider;
}

engine::Text& ChoiceRow(engine::Transform& w, int row, const char* name, const Words& caption,
                        std::function<void()> onClick) {
    K::Label(w, std::string(name) + "Txt", K::kTop, {-330.0f, Row(row)}, {500.0f, 80.0f}, caption, 38.0f,
             engine::TextAnchor::MiddleLeft);
    // The button's own words are left empty because its text shows the current choice, which
    // belongs to the dialog.
    engine::Button& button = K::Button(w, name, K::kTop, {250.0f, Row(row)}, {520.0f, 80.0f}, {"", "", ""},
                                       std::move(onClick), K::kButton, 36.0f);
    // Relies on K::Button adding its text as the last child. If another child came after it, this
    // would pick the wrong object.
    return *button.transform().children().back()->gameObject().GetComponent<engine::Text>();
}

}  // namespace

SettingsDialog& BuildSettingsMenu(int sortOrder) {
    RectTransform& window = K::Dialog("SettingsDialog", sortOrder, {1300.0f, 940.0f});
    // The component goes on the window's parent, the object that holds the whole dialog, and not
    // on the window.
    auto& dialog = window.transform().parent()->gameObject().AddComponent<SettingsDialog>();
    engine::Transform& w = window.transform();
    // The callbacks copy this handle, as they run after this function has returned and its locals
    // are gone.
    Ref<SettingsDialog> d = dialog;
    K::Label(w, "SettingsTitleTxt", K::kTop, {0.0f, -30.0f}, {800.0f, 90.0f}, {"SETTINGS", "設定", "AJUSTES"},
             60.0f);
    dialog.musicSlider =
        SliderRow(w, 0, "MusicVolumeSlider", {"Music volume", "音楽の音量", "Volumen de la música"}, 0.0f,
                  1.0f, [d](float v) { d->SetMusicVolume(v); });
    dialog.seSlider =
        SliderRow(w, 1, "SeVolumeSlider", {"Effects volume", "効果音の音量", "Volumen de efectos"}, 0.0f,
                  1.0f, [d](float v) { d->SetEffectsVolume(v); });
    dialog.camSpeedSlider = SliderRow(
        w, 2, "CamSpeedSlider", {"Camera speed", "カメラの速さ", "Velocidad de cámara"},
        GameSettings::CAM_SPEED_MIN, GameSettings::CAM_SPEED_MAX, [d](float v) { d->SetCameraSpeed(v); });
    dialog.invertTxt =
        ChoiceRow(w, 3, "CamInvertBtn", {"Invert camera pitch", "カメラ上下反転", "Invertir cámara"},
                  [d] { d->ToggleInvert(); });
    dialog.languageTxt =
        ChoiceRow(w, 4, "LanguageBtn", {"Language", "言語", "Idioma"}, [d] { d->NextLanguage(); });
    dialog.fullScreenTxt = ChoiceRow(w, 5, "FullScreenBtn", {"Full screen", "全画面", "Pantalla completa"},
                                     [d] { d->ToggleFullScreen(); });
    K::Button(
        w, "SettingsCloseBtn", K::kBottom, {0.0f, 40.0f}, {420.0f, 100.0f}, {"OK", "決定", "ACEPTAR"},
        [d] { d->Close(); }, K::kAccent);
    return dialog;
}

}  // namespace game
