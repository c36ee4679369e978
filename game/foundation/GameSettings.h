#pragma once
// GameSettings: the player's settings, kept in the preference store under keys of their own and
// applied at once when changed (and at every scene's set-up):
//
//   "SETTING_MUSIC_VOLUME"  float 0..1, default 0.8   the music group's volume
//   "SETTING_SE_VOLUME"     float 0..1, default 1     every other sound's volume
//   "SETTING_CAM_SPEED"     float 0.25..2.5, default 1  factor on the camera stick's turning speed
//   "SETTING_CAM_INVERT"    int 0/1, default 0        1 turns the camera's pitch the other way
//   "SETTING_LANGUAGE"      int 0..3, default 0       0 the device's, 1 English, 2 Japanese, 3 Spanish
//   "SETTING_FULLSCREEN"    int 0/1, default 0        fill the whole display (desktop)
//
// Stored values out of range are read as the nearest allowed value.

namespace game {

struct GameSettings {
    enum class Language { Device = 0, English = 1, Japanese = 2, Spanish = 3 };

    static constexpr float CAM_SPEED_MIN = 0.25f;
    static constexpr float CAM_SPEED_MAX = 2.5f;

    static float MusicVolume();
    static float EffectsVolume();
    static float CameraSpeed();
    static bool InvertPitch();
    static Language GetLanguage();
    static bool FullScreen();

    static void SetMusicVolume(float volume);
    static void SetEffectsVolume(float volume);
    static void SetCameraSpeed(float factor);
    static void SetInvertPitch(bool invert);
    static void SetLanguage(Language language);
    static void SetFullScreen(bool on);

    /// Puts every setting into effect: group volumes, the language, full screen. (The camera reads
    /// its two settings as it turns.) A Device language leaves the language as the platform gives it.
    static void Apply();
};

}  // namespace game
