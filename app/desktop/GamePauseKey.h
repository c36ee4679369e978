#pragma once
// GamePauseKey: the desktop's pause key in a scene that has the game's own pause menu (the play
// HUD's "PauseBtn"). It opens that menu as a tap on "PauseBtn" would, or resumes through the menu's
// "PauseCloseBtn" when the menu is open, so that a desktop player gets the same pause menu as a
// touch player. Scenes without the menu, the moments its button is hidden (a dialog or the game
// over covers the HUD) and a house-ad card on show are left to the front end's own pause.

namespace desktop {

class GamePauseKey {
  public:
    /// Names of the play HUD's pause button and the pause menu's resume button.
    static constexpr const char* PAUSE_BTN = "PauseBtn";
    static constexpr const char* RESUME_BTN = "PauseCloseBtn";

    /// Presses the pause menu's resume button when it is on screen, else the pause button when that
    /// is; false when neither is (the caller pauses by itself).
    static bool Press();
};

}  // namespace desktop
