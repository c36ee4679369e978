// The shooting lesson of a first mission 0: the next button and the aim button walk it through its
// steps, and an attack ends it only from the aiming-direction step on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/AttackCtrlPlayer.h"
#include "game/mission/Tutorial_Shoot.h"
#include "tests/common/UiPress.h"
#include "tests/game/mission/MissionFixture.h"

namespace mission_test {

namespace {

constexpr int kPark = 17;  // mission 0's place
using game::Tutorial_Shoot;

}  // namespace

class TutorialShootTest : public MissionFixture {};

TEST_F(TutorialShootTest, AnAttackEndsTheLessonOnlyFromTheDirectionStepOn) {
    struct Case {
        Tutorial_Shoot::State step;
        std::vector<std::string> presses;  // from the first step
        bool darkened;
        bool nextShown;
        bool attackEnds;
    };
    const Case cases[] = {
        {Tutorial_Shoot::State::Target, {}, true, true, false},
        {Tutorial_Shoot::State::Aim, {"TutorialNextBtn"}, true, false, false},
        {Tutorial_Shoot::State::Direction, {"TutorialNextBtn", "AimBtn"}, false, true, true},
        {Tutorial_Shoot::State::Shoot, {"TutorialNextBtn", "AimBtn", "TutorialNextBtn"}, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        Stage(0, kPark);  // never cleared: every start of mission 0 begins the lesson again
        auto* tutorial = engine::FindObjectOfType<Tutorial_Shoot>();
        ASSERT_NE(tutorial, nullptr);
        ASSERT_EQ(tutorial->state, Tutorial_Shoot::State::Target);
        for (const std::string& control : c.presses) {
            ASSERT_TRUE(testing_support::Press(control));
            runtime().Step();
        }
        ASSERT_EQ(tutorial->state, c.step);
        EXPECT_EQ(tutorial->maskUI->activeSelf(), c.darkened);
        EXPECT_EQ(tutorial->nextBtn->activeSelf(), c.nextShown);

        // The attack handler, as the attack button (hidden before aiming) or a key calls it.
        auto& attack = *player().GetComponent<game::AttackCtrlPlayer>();
        attack.AttackBtn_Down();
        runtime().Step();
        attack.AttackBtn_Up();
        EXPECT_EQ(tutorial->gameObject().activeSelf(), !c.attackEnds);
        if (!c.attackEnds) {
            EXPECT_EQ(tutorial->state, c.step) << "the attack press does not advance the lesson";
        }
        runtime().Advance(1.0f);  // the pistol is ready again for the next case
    }
}

}  // namespace mission_test
