// The desktop's keys in the city while a screen covers play and time stands still (the game's pause
// menu, its weapon list, a house-ad card): the fire, jump, sprint and movement keys reach nothing
// behind it, so no round is spent and the player does not move; with the screen gone the same key
// fires again.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

#include "app/desktop/GamePauseKey.h"
#include "app/desktop/HouseAds.h"
#include "app/desktop/InputMapper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/SaveStore.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/combat/WeaponId.h"
#include "game/foundation/SaveKey.h"
#include "game/player/PlayerController.h"
#include "tests/common/GameRuntime.h"
#include "tests/common/UiPress.h"

namespace {

// Reads the count from the save store under the pistol's id, so a round counts as spent once the
// game has written it there.
int PistolAmmo() {
    return engine::SaveStore::LoadInt(game::SaveKey::WithId(game::SaveKey::Ammo, game::WeaponId::Pistol));
}

// One way of covering play. The test body calls `open` and `close` itself, so the same steps and
// checks run against each screen in the list at the end.
struct ScreenCase {
    // Doubles as the test's name suffix, so it must be unique in the list and use letters, digits
    // or underscores, as googletest demands of parameter names.
    const char* name;
    /// Puts the screen up (time stops) and returns what must live while it is up.
    std::function<std::shared_ptr<void>()> open;
    // Runs while the value returned by `open` is still held, so a screen that lives in that object
    // can still answer its button.
    std::function<void()> close;
};

// googletest finds this by argument-dependent lookup when it prints the parameter; without it a
// failure would show the struct as raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.name;
}

class GameKeysUnderScreens : public ::testing::TestWithParam<ScreenCase> {
  protected:
    // Members are initialised from top to bottom: `runtime` refers into `session` and `input` into
    // `runtime`, so this order must stay.
    testing_support::GameRuntime session{"brakvale-keys"};
    engine::Runtime& runtime = session.runtime();
    engine::InputState& input = runtime.Get<engine::PlatformService>().input();
    desktop::InputMapper mapper;

    // Hands the mapper a hand-made event, so no window or SDL event queue takes part.
    void Key(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.type = e.type;
        e.key.keysym.sym = key;
        mapper.Handle(e, input);
    }
    /// One desktop frame: the sticks driven, then the runtime's step.
    void Frame() {
        // The sticks go first so that the step which follows already sees this frame's axes.
        mapper.DriveSticks();
        runtime.Step();
    }
    // Press and release get a frame of their own, so a tap takes two frames and cannot vanish
    // between two steps.
    void Tap(SDL_Keycode key) {
        Key(key, true);
        Frame();
        Key(key, false);
        Frame();
    }
};

TEST_P(GameKeysUnderScreens, ReachNothingBehindTheScreenAndActAgainOnceItIsGone) {
    ASSERT_TRUE(runtime.LoadNow("Play"));
    runtime.Advance(1.0f);
    engine::GameObject* player = engine::GameObject::Find("Player");
    ASSERT_NE(player, nullptr);
    auto& attack = *player->GetComponent<game::AttackCtrlPlayer>();
    auto& walker = *player->GetComponent<game::PlayerController>();
    attack.AimBtn();
    runtime.Advance(0.5f);
    const int ammo = PistolAmmo();
    // With no rounds left the "no round spent" check would pass for the wrong reason, and the last
    // shot could not bring the count to `ammo - 1`.
    ASSERT_GT(ammo, 0);

    // Held to the end of the test: for the house ad this pointer owns the card's `HouseAds`; the
    // other two screens return null.
    const auto screen = GetParam().open();
    Frame();
    ASSERT_EQ(engine::Time::timeScale, 0.0f) << "the screen stops time";
    // Taken once time has stopped, so the later differences show what the keys did and not how the
    // player settled before.
    const engine::Vector3 start = player->transform().position();
    // W and shift stay down through both taps and the ten frames after them, 14 frames in all.
    Key(SDLK_w, true);       // walk
    Key(SDLK_LSHIFT, true);  // sprint
    Tap(SDLK_f);             // fire
    Tap(SDLK_SPACE);         // jump
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_EQ(PistolAmmo(), ammo) << "no round spent behind the screen";
    EXPECT_FALSE(walker.sprinting);
    // Let go before the screen closes, so movement seen afterwards can come from input kept over
    // from behind the screen, not from a key still held.
    Key(SDLK_LSHIFT, false);
    Key(SDLK_w, false);
    GetParam().close();
    ASSERT_GT(engine::Time::timeScale, 0.0f);

    // The highest point over 30 frames is kept because a jump could rise and land again before the
    // last one.
    float highest = start.y;
    for (int i = 0; i < 30; ++i) {
        Frame();
        highest = std::max(highest, player->transform().position().y);
    }
    EXPECT_LT(highest - start.y, 0.1f) << "a jump pressed behind the screen came out after it";
    const engine::Vector3 moved = player->transform().position() - start;
    // Height is left out here; the check on `highest` has judged it.
    EXPECT_LT(engine::Vector3(moved.x, 0.0f, moved.z).magnitude(), 0.1f) << "the walk key moved the player";
    EXPECT_EQ(PistolAmmo(), ammo);

    // The counterpart to the checks above: the same key now costs exactly one round, which shows
    // that it was the screen that held it back.
    Tap(SDLK_f);
    EXPECT_EQ(PistolAmmo(), ammo - 1) << "with the screen gone the fire key fires";
}

INSTANTIATE_TEST_SUITE_P(Screens, GameKeysUnderScreens,
                         ::testing::Values(ScreenCase{"PauseMenu",
                                                      [] {
                                                          // The same call opens and closes the menu, and it
                                                          // must report true both times.
                                                          EXPECT_TRUE(desktop::GamePauseKey::Press());
                                                          return std::shared_ptr<void>();
                                                      },
                                                      [] { EXPECT_TRUE(desktop::GamePauseKey::Press()); }},
                                           ScreenCase{"WeaponList",
                                                      [] {
                                                          testing_support::Press("WeaponSelectBtn");
                                                          return std::shared_ptr<void>();
                                                      },
                                                      [] { testing_support::Press("WeaponSelectCloseBtn"); }},
                                           ScreenCase{"HouseAdCard",
                                                      [] {
                                                          // Shared ownership lets the object outlive this
                                                          // lambda; as a `shared_ptr<void>` it still destroys
                                                          // a `HouseAds`.
                                                          auto ads = std::make_shared<desktop::HouseAds>();
                                                          ads->Show("rewardedVideo", {});
                                                          return std::shared_ptr<void>(ads);
                                                      },
                                                      [] { testing_support::Press("AdSkipBtn"); }}),
                         [](const ::testing::TestParamInfo<ScreenCase>& param) {
                             // Ends the test name in `/PauseMenu`, say, where googletest would
                             // otherwise put the index `/0`.
                             return std::string(param.param.name);
                         });

}  // namespace
