/*
 * Feeds hand-made SDL events to the desktop's input mapper and checks what comes out in three
 * places: the window action that `Handle` returns, the key and mouse state in the engine's input,
 * and the axes of the on-screen sticks. Key and button state is read after `Latch`, stick axes
 * after `DriveSticks`, so a test has to make the matching call between its events and its checks.
 * The fixture gives every test a fresh runtime, mapper and pair of sticks, and no window is
 * opened.
 */
#include <gtest/gtest.h>

#include "app/desktop/InputMapper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlatformService.h"
#include "engine/ui/Joystick.h"

namespace {

using desktop::InputMapper;
using desktop::WindowAction;

// The runtime comes first because `input` is a reference into it and the stick objects are created
// while it exists.
struct InputMapperTest : ::testing::Test {
    engine::Runtime runtime;
    engine::InputState& input = runtime.Get<engine::PlatformService>().input();
    InputMapper mapper;
    // The mapper is not handed these two sticks; it has to reach them through the scene by itself.
    engine::Joystick& move = engine::GameObject::Create("MoveStick").AddComponent<engine::Joystick>();
    engine::Joystick& cam = engine::GameObject::Create("CamStick").AddComponent<engine::Joystick>();

    WindowAction Key(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.type = e.type;
        e.key.keysym.sym = key;
        return mapper.Handle(e, input);
    }
    // Takes `y` as SDL gives it, counted down from the top of the window.
    void Mouse(Uint8 button, bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.type = e.type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        mapper.Handle(e, input);
    }
    // Position and relative movement are separate fields in SDL, so the caller must keep them in
    // step: from 50 to 60 is a `dx` of 10.
    void Motion(int x, int y, int dx, int dy) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.xrel = dx;
        e.motion.yrel = dy;
        mapper.Handle(e, input);
    }
};

// Escape and F11 do two things at once: they return a window action and still show up as keys in
// the input.
TEST_F(InputMapperTest, KeysReachTheInputByLowerCaseNameAndTheWindowKeysAct) {
    EXPECT_EQ(Key(SDLK_SPACE, true), WindowAction::None);
    EXPECT_EQ(Key(SDLK_ESCAPE, true), WindowAction::TogglePause);
    EXPECT_EQ(Key(SDLK_F11, true), WindowAction::ToggleFullscreen);
    EXPECT_EQ(Key(SDLK_F3, true), WindowAction::ToggleFrameStats);
    Key(SDLK_LEFT, true);
    // One latch covers all the presses above it, so the four names below are down together.
    input.Latch();
    for (const char* name : {"space", "escape", "f11", "left"}) {
        EXPECT_TRUE(input.GetKeyDown(name)) << name;
    }
    // `KeyName` gives the key's own name, although pressing shift reaches the input as "s", as the
    // sprint test shows.
    EXPECT_EQ(InputMapper::KeyName(SDLK_LSHIFT), "left shift");
}

// The release has to return `None`, or one click of the button would pause and at once resume.
TEST_F(InputMapperTest, TheControllersStartButtonPausesAsEscDoes) {
    auto button = [this](SDL_GameControllerButton which, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.type = e.type;
        e.cbutton.button = static_cast<Uint8>(which);
        return mapper.Handle(e, input);
    };
    EXPECT_EQ(button(SDL_CONTROLLER_BUTTON_START, true), WindowAction::TogglePause);
    EXPECT_EQ(button(SDL_CONTROLLER_BUTTON_START, false), WindowAction::None);
    EXPECT_EQ(button(SDL_CONTROLLER_BUTTON_A, true), WindowAction::None);
    input.Latch();
    EXPECT_TRUE(input.GetKeyDown("space")) << "A jumps";
}

// In the input, "s" stands for sprint and "a" for attack, not for the letters on the keyboard:
// left shift arrives as "s" and F as "a", while the S and A keys are kept for walking.
TEST_F(InputMapperTest, SprintAndAttackKeysSitBesideTheMovementKeys) {
    Key(SDLK_s, true);  // walking back
    Key(SDLK_a, true);  // walking left
    input.Latch();
    EXPECT_FALSE(input.GetKey("s")) << "walking back must not sprint";
    EXPECT_FALSE(input.GetKey("a")) << "walking left must not fire";
    Key(SDLK_LSHIFT, true);
    Key(SDLK_f, true);
    Key(SDLK_c, true);
    input.Latch();
    EXPECT_TRUE(input.GetKeyDown("s"));
    EXPECT_TRUE(input.GetKeyDown("a"));
    EXPECT_TRUE(input.GetKeyDown("c"));
}

TEST_F(InputMapperTest, WasdDrivesTheMoveStickAndReleasesItOnceWithoutFightingThePointer) {
    Key(SDLK_w, true);
    Key(SDLK_d, true);
    mapper.DriveSticks();
    // The bound of 0.5 leaves room for a diagonal of length one, which has about 0.71 on each
    // axis.
    EXPECT_GT(move.Vertical(), 0.5f);
    EXPECT_GT(move.Horizontal(), 0.5f);
    // Three key changes before one `DriveSticks`: the stick must go from up-right to straight down
    // with nothing left over on the horizontal axis.
    Key(SDLK_d, false);
    Key(SDLK_w, false);
    Key(SDLK_s, true);
    mapper.DriveSticks();
    EXPECT_FLOAT_EQ(move.Horizontal(), 0.0f);
    EXPECT_LT(move.Vertical(), -0.5f);
    Key(SDLK_s, false);
    mapper.DriveSticks();
    EXPECT_FLOAT_EQ(move.Vertical(), 0.0f) << "letting go of the keys centres the stick";

    move.SetStickAxes({0.4f, 0.0f});  // the pointer takes the stick while no key is held
    // The keys' release was already handled by the call before. If the mapper centred the stick on
    // every frame without keys, the pointer's 0.4 would be lost here.
    mapper.DriveSticks();
    EXPECT_FLOAT_EQ(move.Horizontal(), 0.4f);
}

TEST_F(InputMapperTest, PointerIsFedWithYUpAndARightDragTurnsTheCameraStick) {
    // The height is needed for the flip: 20 from the top of a window 100 high becomes 100 - 20 =
    // 80 from the bottom.
    mapper.SetScreenHeight(100);
    Mouse(SDL_BUTTON_LEFT, true, 10, 20);
    input.Latch();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(input.mousePosition().x, 10.0f);
    EXPECT_FLOAT_EQ(input.mousePosition().y, 80.0f);
    Mouse(SDL_BUTTON_LEFT, false, 10, 20);

    Mouse(SDL_BUTTON_RIGHT, true, 50, 50);
    Motion(60, 50, 10, 0);
    mapper.DriveSticks();
    EXPECT_GT(cam.Horizontal(), 0.2f);
    EXPECT_FLOAT_EQ(move.Horizontal(), 0.0f);
    mapper.DriveSticks();  // no movement in this frame: the camera stops
    EXPECT_FLOAT_EQ(cam.Horizontal(), 0.0f);
    input.Latch();
    // The right button was not released after the drag, so it still reads as held, under a key
    // name.
    EXPECT_TRUE(input.GetKey("mouse1"));
}

}  // namespace
