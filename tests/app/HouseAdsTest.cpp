// The desktop's house ads: the full-screen card closable after three seconds, the rewarded card
// finishing after its countdown or skipped, the game's time standing while a card is up.

#include <gtest/gtest.h>

#include "app/desktop/HouseAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace {

using Result = engine::SecondaryAdProvider::ShowResult;

void Press(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    ASSERT_NE(object, nullptr) << name << " is not on screen";
    object->GetComponent<engine::Button>()->OnPointerClick();
}

TEST(HouseAds, TheCardClosesAfterThreeSecondsAndTheRewardedOneFinishesOrIsSkipped) {
    engine::Runtime runtime;
    desktop::HouseAds ads;
    int finished = 0;
    int skipped = 0;
    auto count = [&](Result r) { r == Result::Finished ? ++finished : r == Result::Skipped ? ++skipped : 0; };

    ASSERT_TRUE(ads.IsReady({}));
    ads.Show({}, count);
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "the game waits behind the card";
    EXPECT_FALSE(ads.IsReady("rewardedVideo")) << "one card at a time";
    runtime.Advance(2.5f);
    EXPECT_EQ(engine::GameObject::Find("AdCloseBtn"), nullptr) << "no way out before 3 s";
    runtime.Advance(0.6f);
    Press("AdCloseBtn");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);

    ads.Show("rewardedVideo", count);
    runtime.Advance(1.0f);
    Press("AdSkipBtn");
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(finished, 1);

    ads.Show("rewardedVideo", count);
    runtime.Advance(4.8f);
    EXPECT_EQ(finished, 1) << "still counting down";
    runtime.Advance(0.3f);
    EXPECT_EQ(finished, 2) << "the countdown's end is a finished video";
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

}  // namespace
