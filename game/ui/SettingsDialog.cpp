/*
 * Connects the settings controls to GameSettings, which holds the values; the dialog keeps no
 * copy. Enabling the object runs Refresh, which loads the sliders and captions. Slider handlers
 * just write their value, while the toggles and the language button write and then call Refresh to
 * update the captions.
 */
#include "game/ui/SettingsDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProgrammerError.h"
#include "game/foundation/DynamicLocalizer.h"
#include "game/foundation/GameSettings.h"

namespace game {

namespace {

// The text is looked up at each call, so a caption follows the language in force at that moment.
std::string OnOff(bool on) {
    return on ? DynamicLocalizer::Get("ON", "オン", "SÍ") : DynamicLocalizer::Get("OFF", "オフ", "NO");
}

std::string LanguageName(GameSettings::Language language) {
    switch (language) {
        case GameSettings::Language::English:
            return "English";
        case GameSettings::Language::Japanese:
            return "日本語";
        case GameSettings::Language::Spanish:
            return "Español";
        case GameSettings::Language::Device:
            // Device leaves the switch for the localized name below; the named languages return
            // their own spelling, the same in every language.
            break;
    }
    return DynamicLocalizer::Get("Device", "端末の言語", "Dispositivo");
}

}  // namespace

void SettingsDialog::Awake() {
    engine::CheckRequired(
        *this, musicSlider && seSlider && camSpeedSlider && invertTxt && languageTxt && fullScreenTxt,
        "its three sliders and three choice captions");
}

void SettingsDialog::Open() {
    // Activation triggers OnEnable and with it Refresh, so no separate call is needed.
    gameObject().SetActive(true);
}

void SettingsDialog::Close() {
    gameObject().SetActive(false);
}

void SettingsDialog::Refresh() {
    // Setting without notifying keeps a mere display of the stored values from firing the sliders'
    // change handlers.
    musicSlider->SetValueWithoutNotify(GameSettings::MusicVolume());
    seSlider->SetValueWithoutNotify(GameSettings::EffectsVolume());
    camSpeedSlider->SetValueWithoutNotify(GameSettings::CameraSpeed());
    invertTxt->text = OnOff(GameSettings::InvertPitch());
    languageTxt->text = LanguageName(GameSettings::GetLanguage());
    fullScreenTxt->text = OnOff(GameSettings::FullScreen());
}

void SettingsDialog::SetMusicVolume(float v) {
    GameSettings::SetMusicVolume(v);
}

void SettingsDialog::SetEffectsVolume(float v) {
    GameSettings::SetEffectsVolume(v);
}

void SettingsDialog::SetCameraSpeed(float v) {
    GameSettings::SetCameraSpeed(v);
}

void SettingsDialog::ToggleInvert() {
    GameSettings::SetInvertPitch(!GameSettings::InvertPitch());
    Refresh();
}

void SettingsDialog::NextLanguage() {
    // The cycle relies on four language values numbered 0 to 3: from 3, (3 + 1) % 4 gives 0.
    // Adding a language means changing the 4.
    const int next = (static_cast<int>(GameSettings::GetLanguage()) + 1) % 4;
    GameSettings::SetLanguage(static_cast<GameSettings::Language>(next));
    // All captions are rewritten, since ON and OFF also change with the language.
    Refresh();
}

void SettingsDialog::ToggleFullScreen() {
    GameSettings::SetFullScreen(!GameSettings::FullScreen());
    Refresh();
}

}  // namespace game
