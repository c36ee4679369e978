// Staging in the real play scene where it meets the rest of the world: a mission started from the
// driver's seat gets the player out first, and the bodies of defeated mission fighters go with the
// mission's objects while bystanders' bodies stay.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "game/character/Ragdoll.h"
#include "game/foundation/AssetContainer.h"
#include "game/mission/ClearCam_Front.h"
#include "game/mission/ClearDirection.h"
#include "game/npc/NPCStatus.h"
#include "game/player/CamParent_Player.h"
#include "game/vehicle/CamParent_Vehicle.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/ControlSwitch.h"
#include "tests/common/UiPress.h"
#include "tests/game/mission/MissionFixture.h"

namespace mission_test {

namespace {

constexpr int kPark = 17;  // mission 0's only place
using testing_support::Press;

game::ControlSwitch& Switch() {
    auto* controlSwitch = engine::FindObjectOfType<game::ControlSwitch>();
    EXPECT_NE(controlSwitch, nullptr);
    return *controlSwitch;
}

bool Shown(const char* name) {
    return GameObject::Find(name) != nullptr;
}

std::vector<game::Ragdoll*> Bodies() {
    return engine::FindObjectsOfType<game::Ragdoll>();
}

}  // namespace

class ActGeneratorTest : public MissionFixture {
  protected:
    /// A parked car at `at`, boarded the way the action button does it.
    game::CarBody& BoardCarAt(const Vector3& at) {
        GameObject& car = engine::Instantiate(*engine::Resources::Load<engine::Template>("Cars/CarMedium"),
                                              at, engine::Quaternion::identity);
        runtime().Step();
        Switch().vehicle = car;
        Switch().GetIn();
        runtime().Advance(0.5f);
        return *car.GetComponent<game::CarBody>();
    }

    /// The mission list, mission 0's briefing and its start button, as the player presses them.
    void StartMissionZeroFromTheList() {
        ASSERT_TRUE(Press("MissionBtn"));
        runtime().Step();
        ASSERT_TRUE(Press("MissionItem_0"));
        runtime().Step();
        ASSERT_TRUE(Press("StartBtn"));
        runtime().Step();
    }
};

TEST_F(ActGeneratorTest, StartingFromACarLeavesTheCarBehindAndStagesThePlayerOnFootAtTheStart) {
    struct Case {
        const char* where;
        Vector3 carFromStart;
        bool accelerating;  // the pedal held down when the mission starts
        bool carStays;
    };
    const Case cases[] = {
        {"parked away from the start", Vector3(-6.0f, 0.3f, -10.0f), false, true},
        {"driving along away from the start", Vector3(-6.0f, 0.3f, -25.0f), true, true},
        {"standing on the start point", Vector3(0.0f, 0.3f, 0.0f), false, false},
    };
    for (const Case& c : cases) {  // each case on a freshly loaded play scene (the quit reloads it)
        SCOPED_TRACE(c.where);
        GameObject& figure = player();  // kept: Find no longer sees it while it sits in the car
        const Vector3 start = generator().mpHolder->At(kPark).start->position();
        game::CarBody& car = BoardCarAt(start + c.carFromStart);
        ASSERT_TRUE(Switch().riding);
        const engine::Ref<GameObject> carObj(car.gameObject());
        if (c.accelerating) {
            testing_support::PointerTargetOf(*GameObject::Find("AccelBtn"))->OnPointerDown({});
            runtime().Advance(1.0f);
        }

        // The briefing hides the driver while it shows the requestor; going back to the list gives
        // the driver's seat back, not a figure standing in the car.
        ASSERT_TRUE(Press("MissionBtn"));
        runtime().Step();
        ASSERT_TRUE(Press("MissionItem_0"));
        runtime().Step();
        ASSERT_TRUE(Press("ReturnBtn"));
        runtime().Step();
        EXPECT_FALSE(figure.activeSelf()) << "a briefing closed from the car shows the player";
        ASSERT_TRUE(Press("MissionListCloseBtn"));
        runtime().Step();
        ASSERT_TRUE(Switch().riding);

        StartMissionZeroFromTheList();
        ASSERT_TRUE(game::ActManager::IsOnAct());
        const Vector3 leftAt = carObj ? car.transform().position() : Vector3::zero;
        EXPECT_FALSE(Switch().riding);
        EXPECT_TRUE(figure.activeSelf());
        EXPECT_EQ(figure.transform().parent(), nullptr);
        EXPECT_LT(Vector3::Distance(figure.transform().position(), start), 0.5f);
        EXPECT_TRUE(Switch().playerCamParent->gameObject().activeSelf()) << "the on-foot camera leads";
        EXPECT_TRUE(Shown("MoveStick"));
        EXPECT_FALSE(Shown("SteerStick"));

        runtime().Advance(1.0f);
        EXPECT_LT(Vector3::Distance(figure.transform().position(), start), 0.5f);
        if (c.carStays) {
            ASSERT_TRUE(carObj);
            EXPECT_EQ(car.state, game::VehicleBody::State::Free);
            EXPECT_LT(Vector3::Distance(car.transform().position(), leftAt), 0.5f)
                << "the car stays where he left it";
        } else {
            EXPECT_FALSE(carObj) << "a car on the start point is cleared away";
        }
        manager().Quit();
        runtime().Step();
    }
}

TEST_F(ActGeneratorTest, AClearWhileDrivingIsFilmedByTheCarsFrontCamera) {
    Stage(0, kPark);
    const Vector3 from = player().transform().position();
    const auto targets = Targets();
    ASSERT_EQ(targets.size(), 3u);
    BoardCarAt(from + Vector3(-6.0f, 0.3f, -10.0f));
    for (game::ObjStatus* target : targets) {
        Defeat(*target, from);
    }
    auto& direction = *engine::FindObjectOfType<game::ClearDirection>();
    for (int i = 0; i < 600 && !direction.realFrontCam; ++i) {
        runtime().Step();
    }
    ASSERT_TRUE(direction.realFrontCam);
    EXPECT_EQ(direction.realFrontCam, direction.clearCam_Front_Vehicle);
    EXPECT_TRUE(direction.realFrontCam->gameObject().activeInHierarchy())
        << "the camera shows while he drives";
}

TEST_F(ActGeneratorTest, ADefeatedFightersBodyGoesAtTheNextStagingAndABystandersStays) {
    Stage(2, 8);
    runtime().Advance(0.5f);
    const auto targets = Targets();
    ASSERT_EQ(targets.size(), 3u);
    const Vector3 from = player().transform().position();
    Defeat(*targets[0], from);
    runtime().Step();
    const auto afterFighter = Bodies();
    ASSERT_EQ(afterFighter.size(), 1u) << "the fighter leaves a body";
    const engine::Ref<GameObject> fighterBody(afterFighter[0]->gameObject());
    EXPECT_TRUE(std::any_of(generator().other_Objs.begin(), generator().other_Objs.end(),
                            [&](const engine::Ref<GameObject>& o) { return o == fighterBody; }));

    auto& container = *engine::FindObjectOfType<game::AssetContainer>();
    GameObject& bystander = engine::Instantiate(*container.civilTemplate, from + Vector3(3.0f, 0.0f, 3.0f),
                                                engine::Quaternion::identity);
    runtime().Step();
    auto* status = bystander.GetComponent<game::NPCStatus>();
    ASSERT_NE(status, nullptr);
    Defeat(*status, from);
    runtime().Step();
    ASSERT_EQ(Bodies().size(), 2u);
    EXPECT_EQ(generator().other_Objs.size(), 1u) << "a bystander's body is not the mission's";

    Stage(2, 8);
    const auto left = Bodies();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_NE(&left[0]->gameObject(), fighterBody.get()) << "the bystander's body is the one left";
    EXPECT_FALSE(fighterBody);
}

}  // namespace mission_test
