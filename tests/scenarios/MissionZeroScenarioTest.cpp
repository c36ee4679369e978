// A new player's first mission, through the real menus of the play scene: the mission button opens
// the list, mission 0 (with its pointing hand) opens the briefing with the requestor, the start
// button stages the shooting lesson, the player aims through the tutorial and shoots the three
// barrels, the clear plays and the clear dialog opens; the store holds the clear.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Text.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/content/PlayerTemplate.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransMethod.h"
#include "game/mission/ActGenerator.h"
#include "game/mission/ActManager.h"
#include "game/mission/Tutorial_Shoot.h"
#include "game/player/CamParent_Player.h"
#include "tests/common/AimCrosshair.h"
#include "tests/common/GameRuntime.h"
#include "tests/common/ScriptedAnalytics.h"
#include "tests/common/UiPress.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::SaveKey;
using testing_support::Press;

// Find returning null is the whole check, so a mistyped name looks the same as an absent object.
// The two names expected absent here, MissionItem_2 and Player, are both found later in the run.
bool Shown(const char* name) {
    return GameObject::Find(name) != nullptr;
}

// One unbroken run in which each menu opens from the one before. ASSERT guards what later steps
// depend on, and EXPECT takes the readings along the way.
TEST(MissionZeroScenario, AFreshStoreClearsTheShootingLessonThroughTheMenus) {
    testing_support::GameRuntime session{"brakvale-mission0"};
    engine::Runtime& runtime = session.runtime();
    // Installed before the scene loads, so the event counts at the end cover the whole run.
    auto& analytics = testing_support::ScriptedAnalytics::Install(runtime);
    ASSERT_TRUE(runtime.LoadNow("Play"));
    runtime.Advance(1.0f);
    // The reward is checked as a gain over this amount, whatever a fresh store starts with.
    const int money = engine::PlayerPrefs::GetInt(SaveKey::Money);
    EXPECT_TRUE(Shown("MissionNewTxt")) << "a fresh game has a new mission";

    ASSERT_TRUE(Press("MissionBtn"));
    runtime.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_TRUE(Shown("MissionItem_0"));
    EXPECT_FALSE(Shown("MissionItem_2")) << "only mission 0 is open on a fresh game";
    // The finger is looked up through its item's transform. The same lookup must still find it
    // once it is inactive, at the end of the test.
    EXPECT_TRUE(GameObject::Find("MissionItem_0")->transform().Find("Finger")->gameObject().activeSelf());

    ASSERT_TRUE(Press("MissionItem_0"));
    runtime.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
    ASSERT_TRUE(Shown("RequestTxt"));
    // Only one word is sought, so the briefing may be reworded as long as it still mentions the
    // barrels.
    EXPECT_NE(GameObject::Find("RequestTxt")->GetComponent<engine::Text>()->text.find("barrels"),
              std::string::npos);
    EXPECT_TRUE(Shown("Requestor"));
    EXPECT_FALSE(Shown("Player")) << "the briefing shows the requestor, not the player";

    ASSERT_TRUE(Press("StartBtn"));
    runtime.Step();
    ASSERT_TRUE(game::ActManager::IsOnAct());
    // Looked up only now, because the briefing leaves no Player to find.
    GameObject& player = *GameObject::Find("Player");
    auto* tutorial = engine::FindObjectOfType<game::Tutorial_Shoot>();
    ASSERT_NE(tutorial, nullptr);
    // The lesson moves from Target to Aim to Direction. Each state is read straight after its
    // press, with no frame stepped by the test in between.
    EXPECT_EQ(tutorial->state, game::Tutorial_Shoot::State::Target);
    ASSERT_TRUE(Press("TutorialNextBtn"));
    EXPECT_EQ(tutorial->state, game::Tutorial_Shoot::State::Aim);
    ASSERT_TRUE(Press("AimBtn"));
    EXPECT_EQ(tutorial->state, game::Tutorial_Shoot::State::Direction);
    runtime.Advance(0.5f);

    auto& generator = *engine::FindObjectOfType<game::ActGenerator>();
    int shots = 0;
    // The list empties as barrels fall. The cap of 60, twenty shots for each of three barrels,
    // ends the loop if shots keep missing, and the assertion after it reports that.
    while (!generator.navTarget_Objs.empty() && shots < 60) {
        // The front entry is read again on each pass, so the aim moves to the next barrel once one
        // leaves the list.
        const Vector3 target =
            generator.navTarget_Objs.front()->transform().position() + Vector3(0.0f, 0.45f, 0.0f);
        testing_support::PutCrosshairOn(runtime, *player.GetComponent<game::AttackCtrlPlayer>(),
                                        *game::FindPlayerRig(player), target, 8);
        ASSERT_TRUE(Press("AttackBtn"));
        ++shots;
        // Gives the shot time to take effect before the loop looks at the list again.
        runtime.Advance(0.4f);
        EXPECT_FALSE(tutorial->gameObject().activeSelf()) << "a shot in the Direction step ends the lesson";
    }
    ASSERT_TRUE(generator.navTarget_Objs.empty()) << "the barrels still stand after " << shots << " shots";

    // The clear plays before its dialog opens, so frames are stepped until the dialog appears, 600
    // at most.
    for (int i = 0; i < 600 && !Shown("ClearDialog"); ++i) {
        runtime.Step();
    }
    ASSERT_TRUE(Shown("ClearDialog"));
    EXPECT_EQ(GameObject::Find("CompleteTxt")->GetComponent<engine::Text>()->text, "MISSION PASSED");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(game::ActManager::state, game::ActManager::State::None);

    EXPECT_EQ(engine::SaveStore::LoadInt(SaveKey::MissionKey(0, SaveKey::ClearCount)), 1);
    // The time depends on how many shots were needed, so it only has to be above zero.
    EXPECT_GT(engine::SaveStore::LoadFloat(SaveKey::MissionKey(0, SaveKey::MinClearTime)), 0.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SaveKey::Money), money + 100);
    EXPECT_TRUE(game::TransMethod::IsCanPlay(2));
    // The counts are exact, so an event sent twice fails just as a missing one does.
    EXPECT_EQ(analytics.Named("PlayMissionID").size(), 1u);
    EXPECT_EQ(analytics.Named("MissionStep").size(), 2u);
    EXPECT_EQ(analytics.Named("ClearTime").size(), 1u);

    ASSERT_TRUE(Press("ClearMissionListBtn"));
    runtime.Step();
    // The list now has to reflect the stored clear: mission 2 has joined it and the pointing hand
    // is off.
    EXPECT_TRUE(Shown("MissionItem_0"));
    EXPECT_TRUE(Shown("MissionItem_2"));
    EXPECT_FALSE(GameObject::Find("MissionItem_0")->transform().Find("Finger")->gameObject().activeSelf());
}

}  // namespace
