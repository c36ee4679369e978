#pragma once
// InputMapper: turns SDL events into the runtime's input. Keys go to the InputState by lower-case
// name ("w", "space", "escape", "left", "f11", ...); the mouse moves the pointer ("mouse0" left,
// "mouse1" right, "mouse2" middle; the UI event system reads it from there); keys, right-button drags and a
// game controller also drive the on-screen sticks, found by object name, through SetStickAxes.
//
// While the game's time stands still (the game stops it for every screen that covers play: its
// pause menu, its dialogs, an ad card; the front end's own pause stops it too), keys and buttons
// going down reach the game only when they act on such a screen: the pause key, and the pointer that
// presses the screen's buttons. The sticks are centred and fire, jump, sprint, driving and the rest
// wait, so nothing changes the world or the progress store behind the screen. Releases always pass,
// so a key held when the screen opened is not left down.

#include <array>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/math/Vector2.h"

namespace engine {
class InputState;
}

namespace desktop {

/// The mapping table. Stick names are the objects the game names for its two virtual sticks.
struct InputBindings {
    std::string moveStick = "MoveStick";
    std::string camStick = "CamStick";
    /// Keys pushing a stick up, down, left, right.
    std::array<std::string, 4> moveKeys{"w", "s", "a", "d"};
    std::array<std::string, 4> camKeys{"up", "down", "left", "right"};
    /// Physical keys that press another key name. The game reads "s" (sprint) and "a" (attack), but
    /// the S and A keys steer the movement stick, so those two game keys sit on Shift and F. The
    /// movement keys themselves press no key name (S walking back must not also start a sprint).
    std::vector<std::pair<std::string, std::string>> keyAliases{{"left shift", "s"}, {"f", "a"}};
    /// Stick deflection per pixel of right-button drag within one frame (then clamped to -1..1).
    float dragSensitivity = 0.05f;
    /// Controller stick deflections below this (0..1) count as centred.
    float controllerDeadZone = 0.2f;
    /// Controller buttons and the key names they press.
    std::vector<std::pair<SDL_GameControllerButton, std::string>> controllerButtons{
        {SDL_CONTROLLER_BUTTON_A, "space"},
        {SDL_CONTROLLER_BUTTON_X, "a"},
        {SDL_CONTROLLER_BUTTON_B, "s"},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "c"},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "x"},
        {SDL_CONTROLLER_BUTTON_START, "escape"},
    };
    /// The pause key of the front end; the fullscreen toggle key; the frame-time overlay's toggle.
    std::string pauseKey = "escape";
    std::string fullscreenKey = "f11";
    std::string frameStatsKey = "f3";
};

/// What the front end itself must do after an event.
enum class WindowAction { None, Quit, ToggleFullscreen, TogglePause, ToggleFrameStats, FocusLost };

class InputMapper {
  public:
    explicit InputMapper(InputBindings bindings = {});
    ~InputMapper();

    /// Height of the window in pixels, for the pointer position given to the InputState (screen
    /// pixels, origin bottom-left, y up, as the UI model reads it).
    void SetScreenHeight(int height) { screenHeight_ = height; }

    /// Feeds one event into `input`; returns what the window must do.
    WindowAction Handle(const SDL_Event& event, engine::InputState& input);
    /// Once per frame before the runtime steps: pushes the stick axes of keys, drags and controller.
    void DriveSticks();
    /// Releases everything held (focus loss).
    void ReleaseAll(engine::InputState& input);

    /// Lower-case key name of an SDL key ("left shift", "space", "a").
    static std::string KeyName(SDL_Keycode key);
    /// The key name the game sees for a physical key (after aliases); empty for a movement key.
    std::string GameKeyName(const std::string& physical) const;

  private:
    WindowAction HandleKey(const SDL_KeyboardEvent& key, engine::InputState& input);
    void HandleMouseButton(const SDL_MouseButtonEvent& button, engine::InputState& input);
    WindowAction HandleController(const SDL_Event& event, engine::InputState& input);
    engine::Vector2 KeyAxes(const std::array<std::string, 4>& keys) const;
    engine::Vector2 ControllerAxes(SDL_GameControllerAxis x, SDL_GameControllerAxis y) const;
    void Push(const std::string& stick, engine::Vector2 axes, bool& wasActive);
    static bool GameStopped();
    /// Whether `gameKey` going down reaches the game now.
    bool Forwards(const std::string& gameKey) const;

    InputBindings bindings_;
    int screenHeight_ = 720;
    std::set<std::string> held_;
    SDL_GameController* controller_ = nullptr;
    bool rightDrag_ = false;
    engine::Vector2 dragDelta_;
    bool moveActive_ = false, camActive_ = false;
};

}  // namespace desktop
