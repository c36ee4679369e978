/*
 * Translates SDL events into key and pointer state and drives two on-screen sticks. Handle passes
 * keys and buttons on as they arrive, but for the sticks it only gathers state: held keys, the
 * right-drag distance and the open controller. DriveSticks then combines these once per frame and
 * clears the drag, so it belongs after the frame's events. Forwards is the shared gate that holds
 * back presses while the time scale is zero. Results that concern the window go back to the caller
 * as a WindowAction.
 */
#include "app/desktop/InputMapper.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/PointerTarget.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/platform/InputState.h"

namespace desktop {

using engine::Vector2;

namespace {

engine::PointerTarget* FindTarget(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    if (!object) {
        return nullptr;
    }
    // The first component that is a PointerTarget wins, whatever its concrete type.
    for (auto& c : object->components()) {
        if (auto* target = dynamic_cast<engine::PointerTarget*>(c.get())) {
            return target;
        }
    }
    return nullptr;
}

// Sources are summed, so W together with a controller stick pushed fully up gives y = 2, which
// becomes 1.
Vector2 ClampAxes(Vector2 v) {
    return {engine::Mathf::Clamp(v.x, -1.0f, 1.0f), engine::Mathf::Clamp(v.y, -1.0f, 1.0f)};
}

}  // namespace

InputMapper::InputMapper(InputBindings bindings) : bindings_(std::move(bindings)) {}

InputMapper::~InputMapper() {
    if (controller_) {
        SDL_GameControllerClose(controller_);
    }
}

std::string InputMapper::KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // The unsigned char parameter matters: tolower is undefined for negative values, which plain
    // char can give for non-ASCII key names.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

WindowAction InputMapper::Handle(const SDL_Event& event, engine::InputState& input) {
    switch (event.type) {
        case SDL_QUIT:
            return WindowAction::Quit;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                return WindowAction::FocusLost;
            }
            return WindowAction::None;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key, input);
        case SDL_MOUSEMOTION: {
            // SDL counts y from the top, so with a height of 720 an event at y = 20 becomes 700.
            // The height must follow the window for this to hold.
            input.SetPointerPosition(
                {static_cast<float>(event.motion.x), static_cast<float>(screenHeight_ - event.motion.y)});
            if (rightDrag_) {
                // Several motion events can arrive in one frame, so they add up until DriveSticks
                // takes the sum.
                dragDelta_ += {static_cast<float>(event.motion.xrel), static_cast<float>(-event.motion.yrel)};
            }
            return WindowAction::None;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button, input);
            return WindowAction::None;
        case SDL_MOUSEWHEEL:
            input.AddScroll({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
            return WindowAction::None;
        default:
            return HandleController(event, input);
    }
}

std::string InputMapper::GameKeyName(const std::string& physical) const {
    // Aliases are tried before the movement keys. With the default bindings "f" gives "a", "a"
    // gives an empty name and "space" stays "space".
    for (const auto& [from, to] : bindings_.keyAliases) {
        if (from == physical) {
            return to;
        }
    }
    const auto& moves = bindings_.moveKeys;
    if (std::find(moves.begin(), moves.end(), physical) != moves.end()) {
        return {};
    }
    return physical;
}

WindowAction InputMapper::HandleKey(const SDL_KeyboardEvent& key, engine::InputState& input) {
    const std::string name = KeyName(key.keysym.sym);
    const bool down = key.type == SDL_KEYDOWN;
    // Tracked by physical name and before any gating, so a movement key still held when time
    // resumes steers again without a new press.
    if (down) {
        held_.insert(name);
    } else {
        held_.erase(name);
    }
    // Auto-repeat would otherwise press the key again and flip fullscreen or pause over and over
    // while it is held.
    if (key.repeat) {
        return WindowAction::None;
    }
    if (const std::string forwarded = GameKeyName(name);
        !forwarded.empty() && (!down || Forwards(forwarded))) {
        input.SetKey(forwarded, down);
    }
    // The window's keys are compared by physical name and are not gated, so they work while the
    // game is stopped.
    if (down && name == bindings_.fullscreenKey) {
        return WindowAction::ToggleFullscreen;
    }
    if (down && name == bindings_.pauseKey) {
        return WindowAction::TogglePause;
    }
    if (down && name == bindings_.frameStatsKey) {
        return WindowAction::ToggleFrameStats;
    }
    return WindowAction::None;
}

void InputMapper::HandleMouseButton(const SDL_MouseButtonEvent& button, engine::InputState& input) {
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    const Vector2 yUp{static_cast<float>(button.x), static_cast<float>(screenHeight_ - button.y)};
    switch (button.button) {
        case SDL_BUTTON_LEFT:
            // Not gated, because the pointer has to reach the buttons of the screen that stopped
            // time.
            input.SetPointer(yUp, down);
            break;
        case SDL_BUTTON_RIGHT:
            // A drag cannot begin while the game is stopped, but a release still ends one begun
            // earlier.
            if (!down || Forwards("mouse1")) {
                input.SetKey("mouse1", down);
                rightDrag_ = down;
            }
            break;
        case SDL_BUTTON_MIDDLE:
            if (!down || Forwards("mouse2")) {
                input.SetKey("mouse2", down);
            }
            break;
        default:
            break;
    }
}

WindowAction InputMapper::HandleController(const SDL_Event& event, engine::InputState& input) {
    // One controller is used at a time. For the added event, which is a device index; for the
    // removed event below it is an instance id, hence the different comparison.
    if (event.type == SDL_CONTROLLERDEVICEADDED && !controller_) {
        controller_ = SDL_GameControllerOpen(event.cdevice.which);
        return WindowAction::None;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED && controller_ &&
        event.cdevice.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_))) {
        SDL_GameControllerClose(controller_);
        controller_ = nullptr;
        return WindowAction::None;
    }
    if (event.type != SDL_CONTROLLERBUTTONDOWN && event.type != SDL_CONTROLLERBUTTONUP) {
        return WindowAction::None;
    }
    const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
    WindowAction action = WindowAction::None;
    // The loop runs to its end, so one button may be bound to several keys.
    for (const auto& [button, key] : bindings_.controllerButtons) {
        if (event.cbutton.button != button) {
            continue;
        }
        if (!down || Forwards(key)) {
            input.SetKey(key, down);
        }
        if (down && key == bindings_.pauseKey) {
            action = WindowAction::TogglePause;  // the button pressing the pause key pauses, as the key does
        }
    }
    return action;
}

Vector2 InputMapper::KeyAxes(const std::array<std::string, 4>& keys) const {
    auto held = [this](const std::string& k) { return held_.count(k) ? 1.0f : 0.0f; };
    // The order is up, down, left, right. Opposite keys cancel: A and D together give x = 0.
    return {held(keys[3]) - held(keys[2]), held(keys[0]) - held(keys[1])};
}

Vector2 InputMapper::ControllerAxes(SDL_GameControllerAxis x, SDL_GameControllerAxis y) const {
    if (!controller_) {
        return {};
    }
    auto read = [this](SDL_GameControllerAxis axis) {
        // The dead zone applies to each axis alone and the rest is not rescaled: 6000 gives 0.18
        // and counts as 0, while 0.25 stays 0.25. The lowest raw value, -32768, falls just below
        // -1 and is clamped in Push.
        const float v = static_cast<float>(SDL_GameControllerGetAxis(controller_, axis)) / 32767.0f;
        return engine::Mathf::Abs(v) < bindings_.controllerDeadZone ? 0.0f : v;
    };
    return {read(x), -read(y)};  // SDL's y grows downwards
}

void InputMapper::Push(const std::string& stick, Vector2 axes, bool& wasActive) {
    // Holding W for two frames and letting go sends (0, 1), (0, 1), (0, 0) and then nothing.
    const bool active = axes.sqrMagnitude() > 0.0f;
    // While idle the on-screen stick belongs to the pointer; a single zero releases it after use.
    if (!active && !wasActive) {
        return;
    }
    if (engine::PointerTarget* target = FindTarget(stick)) {
        target->SetStickAxes(ClampAxes(axes));
    }
    wasActive = active;
}

bool InputMapper::GameStopped() {
    // The exact comparison means that slow motion still counts as running.
    return engine::Time::timeScale == 0.0f;
}

bool InputMapper::Forwards(const std::string& gameKey) const {
    return !GameStopped() || gameKey == bindings_.pauseKey;
}

void InputMapper::DriveSticks() {
    Vector2 move =
        KeyAxes(bindings_.moveKeys) + ControllerAxes(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
    // At 0.05 per pixel a drag of 10 pixels in a frame gives 0.5, and 20 pixels reach full
    // deflection.
    Vector2 cam = KeyAxes(bindings_.camKeys) + dragDelta_ * bindings_.dragSensitivity +
                  ControllerAxes(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY);
    // Cleared even while stopped, so that no drag is saved up for the moment time resumes.
    dragDelta_ = {};
    if (GameStopped()) {
        move = cam = {};  // the sticks lie under the screen that stopped time: centred once, then left alone
    }
    Push(bindings_.moveStick, move, moveActive_);
    Push(bindings_.camStick, cam, camActive_);
}

void InputMapper::ReleaseAll(engine::InputState& input) {
    // The stick flags stay as they are, so the next DriveSticks still sends the zero that centres
    // a stick in use. A controller is read afresh there and is not affected.
    held_.clear();
    rightDrag_ = false;
    dragDelta_ = {};
    input.ReleaseAll();
}

}  // namespace desktop
