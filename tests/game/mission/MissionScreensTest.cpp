// The mission screens as a player reads them: the best time of the briefing for stored times,
// including values only a damaged store holds.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Text.h"
#include "game/foundation/SaveKey.h"
#include "game/mission/MissionDetail.h"
#include "tests/common/UiPress.h"
#include "tests/game/mission/MissionFixture.h"

namespace mission_test {

namespace {

using testing_support::Press;

// Stores a best time for mission 0, opens the mission list and its briefing by button presses and
// compares the text shown, so each case covers the way from the store to the screen.
class MissionScreens : public MissionFixture {};

TEST_F(MissionScreens, TheBriefingShowsTheBestTimeAndNoTimeForWhatIsNotOne) {
    struct Case {
        float stored;
        const char* shown;
    };
    // Fractions are dropped, not rounded: 75.9 s is one minute and 15 whole seconds, and 3599.9 s
    // stays at 59:59. From 3600 s on, words replace the digits.
    const Case cases[] = {
        {0.0f, "-"},        {75.9f, "01:15"},     {59.0f, "00:59"},
        {3599.9f, "59:59"}, {3600.0f, "So long"}, {-12.0f, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::SaveStore::Save(game::SaveKey::MissionKey(0, game::SaveKey::MinClearTime), c.stored);
        ASSERT_TRUE(Press("MissionBtn"));
        runtime().Step();
        ASSERT_TRUE(Press("MissionItem_0"));
        runtime().Step();
        engine::GameObject* record = engine::GameObject::Find("RecordTxt");
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetComponent<engine::Text>()->text, c.shown);
        // Both screens are closed again so that the next case opens the briefing anew and reads
        // the time it has just stored.
        ASSERT_TRUE(Press("ReturnBtn"));
        ASSERT_TRUE(Press("MissionListCloseBtn"));
        runtime().Step();
    }
    // NaN compares false with every number, so a plain test for zero or less would let it through
    // to the digits.
    EXPECT_EQ(game::MissionDetail::ConvertTimeToTxt(std::numeric_limits<float>::quiet_NaN()), "-");
}

}  // namespace

}  // namespace mission_test
