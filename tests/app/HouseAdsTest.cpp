// The desktop's house ads: the full-screen card closable after three seconds, the rewarded card
// finishing after its countdown or skipped, the game's time standing while a card is up.

#include <gtest/gtest.h>

#include "app/desktop/HouseAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "tests/common/UiPress.h"

namespace {

using Result = engine::SecondaryAdProvider::ShowResult;

using testing_support::Press;

// One `HouseAds` shows three cards in turn and the counters run on between them, so each expected
// count includes the earlier cards.
TEST(HouseAds, TheCardClosesAfterThreeSecondsAndTheRewardedOneFinishesOrIsSkipped) {
    engine::Runtime runtime;
    desktop::HouseAds ads;
    int finished = 0;
    int skipped = 0;
    // Results other than finished and skipped change neither counter.
    auto count = [&](Result r) { r == Result::Finished ? ++finished : r == Result::Skipped ? ++skipped : 0; };

    ASSERT_TRUE(ads.IsReady({}));
    ads.Show({}, count);
    EXPECT_FALSE(ads.IsReady("rewardedVideo")) << "one card at a time";
    runtime.Step();
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "the game waits behind the card";
    // The card's clock runs on although `timeScale` is 0. After the single step, 2.5 s is still
    // short of three seconds; 0.6 s more makes 3.1 and the button is there.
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
    // No button is pressed this time: nothing has finished at 4.8 s, and by 5.1 s the card has
    // ended by itself.
    runtime.Advance(4.8f);
    EXPECT_EQ(finished, 1) << "still counting down";
    runtime.Advance(0.3f);
    EXPECT_EQ(finished, 2) << "the countdown's end is a finished video";
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

// In the third case the scale is 1 when the card is asked for and 0 before the next step; giving
// back the 1 would set the game running under the open menu.
TEST(HouseAds, TheCardGivesBackTheTimeScaleTheGameSetWhenItAskedForIt) {
    engine::Runtime runtime;
    desktop::HouseAds ads;
    struct Case {
        const char* what;
        float before;
        float setAfterAsking;  // what the caller does next in the same frame; < 0: nothing
        float after;
    };
    const Case cases[] = {
        {"the city running", 1.0f, -1.0f, 1.0f},
        {"a dialog that stands the game still", 0.0f, -1.0f, 0.0f},
        {"a menu opened right after asking (closing the clear dialog for the list)", 1.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Time::timeScale = c.before;
        ads.Show({}, {});
        if (c.setAfterAsking >= 0.0f) {
            // Must come before the step below, since it stands for the caller's own code later in
            // the same frame.
            engine::Time::timeScale = c.setAfterAsking;
        }
        runtime.Step();
        EXPECT_EQ(engine::Time::timeScale, 0.0f);
        // The extra 0.1 s carries the clock past the delay, so the close button exists when it is
        // pressed.
        runtime.Advance(desktop::HouseAds::CLOSE_DELAY + 0.1f);
        Press("AdCloseBtn");
        EXPECT_EQ(engine::Time::timeScale, c.after);
    }
    // The scale is global and the last case leaves it at 0, so it is put back for whatever runs
    // next in this process.
    engine::Time::timeScale = 1.0f;
}

}  // namespace
