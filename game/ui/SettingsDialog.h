#pragma once
// SettingsDialog: the settings screen, reached from the pause menu and the home screen. Each control
// writes its setting at once (GameSettings) and the change takes effect at once; opening the screen
// shows the stored values.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class SettingsDialog : public engine::Behaviour {
  public:
    /// The controls (set by the scene builder; required).
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> seSlider;
    engine::Ref<engine::Slider> camSpeedSlider;
    /// Captions showing the invert, language and full-screen choices.
    engine::Ref<engine::Text> invertTxt;
    engine::Ref<engine::Text> languageTxt;
    engine::Ref<engine::Text> fullScreenTxt;

    void Open();
    void Close();
    void SetMusicVolume(float v);
    void SetEffectsVolume(float v);
    void SetCameraSpeed(float v);
    /// Inverts the camera pitch, or turns the inversion off.
    void ToggleInvert();
    /// Device, English, Japanese, Spanish, then Device again.
    void NextLanguage();
    void ToggleFullScreen();

  protected:
    /// Checks the controls the scene builder wires (required).
    void Awake() override;
    void OnEnable() override { Refresh(); }

  private:
    /// Shows the stored values.
    void Refresh();
};

}  // namespace game
