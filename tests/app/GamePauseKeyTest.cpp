// The desktop's pause key in the city: it opens the game's own pause menu, with time stopped, and
// resumes through it; where a scene has no such menu, or a house-ad card covers it, it leaves the
// pause to the front end.

#include <gtest/gtest.h>

#include "app/desktop/GamePauseKey.h"
#include "app/desktop/HouseAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "tests/common/GameRuntime.h"

namespace {

bool Shown(const char* name) {
    return engine::GameObject::Find(name) != nullptr;
}

TEST(GamePauseKey, InTheCityItOpensAndClosesTheGamesPauseMenu) {
    testing_support::GameRuntime session{"brakvale-pausekey"};
    ASSERT_TRUE(session.runtime().LoadNow("Play"));
    session.runtime().Step(2);
    ASSERT_FALSE(Shown("PauseDialog"));

    ASSERT_TRUE(desktop::GamePauseKey::Press());
    EXPECT_TRUE(Shown("PauseDialog"));
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    session.runtime().Step(2);
    ASSERT_TRUE(desktop::GamePauseKey::Press());
    EXPECT_FALSE(Shown("PauseDialog"));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST(GamePauseKey, OverAHouseAdCardItLeavesTheGamesPauseMenuAlone) {
    testing_support::GameRuntime session{"brakvale-pausekey"};
    ASSERT_TRUE(session.runtime().LoadNow("Play"));
    session.runtime().Step(2);
    desktop::HouseAds ads;
    ads.Show("rewardedVideo", {});
    session.runtime().Step();
    ASSERT_EQ(engine::Time::timeScale, 0.0f);

    EXPECT_FALSE(desktop::GamePauseKey::Press()) << "the card covers the menu: the front end pauses";
    EXPECT_FALSE(Shown("PauseDialog"));
    engine::GameObject::Find("AdSkipBtn")->GetComponent<engine::Button>()->OnPointerClick();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST(GamePauseKey, WithoutTheGamesPauseMenuTheFrontEndPauses) {
    testing_support::GameRuntime session{"brakvale-pausekey"};
    ASSERT_TRUE(session.runtime().LoadNow("Home"));
    session.runtime().Step(2);
    EXPECT_FALSE(desktop::GamePauseKey::Press());
}

}  // namespace
