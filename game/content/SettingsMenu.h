#pragma once
// The settings screen on a canvas of its own (inactive until opened). Control names:
// "MusicVolumeSlider", "SeVolumeSlider", "CamSpeedSlider", "CamInvertBtn", "LanguageBtn",
// "FullScreenBtn", "SettingsCloseBtn".

namespace game {

class SettingsDialog;

/// Builds the screen on a canvas at `sortOrder` and returns its dialog.
SettingsDialog& BuildSettingsMenu(int sortOrder);

}  // namespace game
