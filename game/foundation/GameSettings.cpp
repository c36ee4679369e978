/*
 * Keeps the player's settings in the preference store and passes them on to the engine. Getters
 * turn whatever is stored into an allowed value, so callers need no checks of their own. Setters
 * store first and then, for volumes, language and full screen, change the running engine; camera
 * speed and pitch inversion are only stored. Apply pushes the stored values to the engine again
 * without writing any.
 */
#include "game/foundation/GameSettings.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Screen.h"

namespace game {

namespace {

constexpr const char* kMusic = "SETTING_MUSIC_VOLUME";
constexpr const char* kEffects = "SETTING_SE_VOLUME";
constexpr const char* kCamSpeed = "SETTING_CAM_SPEED";
constexpr const char* kInvert = "SETTING_CAM_INVERT";
constexpr const char* kLanguage = "SETTING_LANGUAGE";
constexpr const char* kFullScreen = "SETTING_FULLSCREEN";

float Bounded(const char* key, float fallback, float lo, float hi) {
    const float v = engine::PlayerPrefs::GetFloat(key, fallback);
    // Clamping cannot repair NaN, so a value that is not finite gives the fallback. A finite one
    // moves to the nearest limit: a stored camera speed of 3.0 reads as 2.5.
    return std::isfinite(v) ? engine::Mathf::Clamp(v, lo, hi) : fallback;
}

void ApplyLanguage(GameSettings::Language language) {
    switch (language) {
        case GameSettings::Language::English:
            engine::Device::SetSystemLanguage(engine::Device::Language::English);
            break;
        case GameSettings::Language::Japanese:
            engine::Device::SetSystemLanguage(engine::Device::Language::Japanese);
            break;
        case GameSettings::Language::Spanish:
            engine::Device::SetSystemLanguage(engine::Device::Language::Spanish);
            break;
        case GameSettings::Language::Device:
            break;
    }
}

}  // namespace

float GameSettings::MusicVolume() {
    return Bounded(kMusic, 0.8f, 0.0f, 1.0f);
}
float GameSettings::EffectsVolume() {
    return Bounded(kEffects, 1.0f, 0.0f, 1.0f);
}
float GameSettings::CameraSpeed() {
    return Bounded(kCamSpeed, 1.0f, CAM_SPEED_MIN, CAM_SPEED_MAX);
}
bool GameSettings::InvertPitch() {
    return engine::PlayerPrefs::GetInt(kInvert, 0) != 0;
}
GameSettings::Language GameSettings::GetLanguage() {
    const int v = engine::PlayerPrefs::GetInt(kLanguage, 0);
    // An unknown number means Device, not the nearest language: both -1 and 7 give 0. This keeps
    // the cast within the declared enumerators.
    return static_cast<Language>(v < 0 || v > 3 ? 0 : v);
}
bool GameSettings::FullScreen() {
    return engine::PlayerPrefs::GetInt(kFullScreen, 0) != 0;
}

void GameSettings::SetMusicVolume(float volume) {
    engine::PlayerPrefs::SetFloat(kMusic, engine::Mathf::Clamp01(volume));
    // The mixer gets the value read back through the getter, so it is set to the same bounded
    // volume that Apply would use.
    engine::AudioSystem::Current().SetMixVolume(engine::AudioMix::Music, MusicVolume());
}
void GameSettings::SetEffectsVolume(float volume) {
    engine::PlayerPrefs::SetFloat(kEffects, engine::Mathf::Clamp01(volume));
    engine::AudioSystem::Current().SetMixVolume(engine::AudioMix::Effects, EffectsVolume());
}
void GameSettings::SetCameraSpeed(float factor) {
    engine::PlayerPrefs::SetFloat(kCamSpeed, engine::Mathf::Clamp(factor, CAM_SPEED_MIN, CAM_SPEED_MAX));
}
void GameSettings::SetInvertPitch(bool invert) {
    engine::PlayerPrefs::SetInt(kInvert, invert ? 1 : 0);
}
void GameSettings::SetLanguage(Language language) {
    engine::PlayerPrefs::SetInt(kLanguage, static_cast<int>(language));
    // ApplyLanguage does nothing for Device, so the earlier choice has to be cleared here;
    // otherwise going from Japanese to Device would leave Japanese in force.
    if (language == Language::Device) {
        engine::Device::ClearSystemLanguage();
    }
    ApplyLanguage(language);
}
void GameSettings::SetFullScreen(bool on) {
    engine::PlayerPrefs::SetInt(kFullScreen, on ? 1 : 0);
    engine::Screen::SetFullScreen(on);
}

void GameSettings::Apply() {
    engine::AudioSystem& audio = engine::AudioSystem::Current();
    audio.SetMixVolume(engine::AudioMix::Music, MusicVolume());
    audio.SetMixVolume(engine::AudioMix::Effects, EffectsVolume());
    ApplyLanguage(GetLanguage());
    engine::Screen::SetFullScreen(FullScreen());
}

}  // namespace game
