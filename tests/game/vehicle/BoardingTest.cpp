// Getting in and out: what boarding stops and hides, the door check, the exit point and the view,
// and the driver figure in the seat.

#include <array>
#include <set>
#include <utility>

#include "engine/platform/SaveStore.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/character/CharaAppear.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/combat/EquipWeapon.h"
#include "game/foundation/SaveKey.h"
#include "game/player/CamParent_Player.h"
#include "game/player/PlayerController.h"
#include "game/ui/Toast.h"
#include "game/ui/UIinPlay.h"
#include "tests/game/vehicle/VehicleFixture.h"

namespace vehicle_test {
namespace {

// Puts the player into cars and out again, and checks what each change does to the walker, the
// weapon, the controls, the camera rig and the car. Boarding goes through the fixture or the
// action button; leaving goes through the get-out button, which checks the door, or straight
// through the control switch. The control switch links the two sides: it holds the riding flag,
// the candidate vehicle and the current camera parent. Tests that repeat with several cars destroy
// each one and run a frame before the next.
class BoardingTest : public VehicleFixture {
  protected:
    game::PlayerController& walker() { return *player().GetComponent<game::PlayerController>(); }
    game::EquipWeapon& weapon() { return *player().GetComponent<game::EquipWeapon>(); }
    game::CamParent_Player& onFootRig() { return *controlSwitch().playerCamParent; }
    /// The figure shown by the driver in `body`'s seat, and its material, or -1s.
    static std::pair<int, const engine::Material*> DriverLook(game::VehicleBody& body) {
        // An empty seat has no `chara`, so the lookup is skipped and the result is -1 with no
        // material.
        auto* appear = body.chara ? body.chara->GetComponentInChildren<game::CharaAppear>() : nullptr;
        if (!appear) {
            return {-1, nullptr};
        }
        // The first active figure decides. A figure without a mesh still reports its index, with a
        // null material.
        for (int i = 0; i < appear->figureCount(); ++i) {
            if (appear->figures[static_cast<std::size_t>(i)]->activeSelf()) {
                auto* mesh = appear->figures[static_cast<std::size_t>(i)]
                                 ->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
                return {i, mesh ? mesh->sharedMaterial.get() : nullptr};
            }
        }
        return {-1, nullptr};
    }
};

TEST_F(BoardingTest, WalkingToAParkedCarsDoorOffersGetInAndThePressBoardsIt) {
    game::CarBody& car = Car("CarMedium", {0.0f, 0.0f, 8.0f}, 90.0f);
    // The car points along +x, so its door (on the left) faces +z: walk to it from beyond.
    const Vector3 door = car.col_getIn->transform().position();
    Stick("MoveStick").SetStickAxes({0.0f, 0.0f});
    // Starts 3 m beyond the door. The assertion after the five frames proves that nothing is
    // offered there, so the later offer must come from the walk.
    player().GetComponent<game::PlayerController>()->Warp({door.x, 0.05f, door.z + 3.0f});
    runtime().Step(5);
    ASSERT_FALSE(actionBtn().IsOpen());
    Stick("MoveStick").SetStickAxes({0.0f, -1.0f});  // back toward the camera, which looks along +z
    // Stops at the first frame that offers the car, before the player walks on past the door. The
    // cap of 120 frames turns a door that is never reached into a failure instead of an endless
    // loop.
    for (int i = 0; i < 120 && !actionBtn().IsOpen(); ++i) {
        runtime().Step();
    }
    Stick("MoveStick").SetStickAxes({0.0f, 0.0f});
    ASSERT_TRUE(actionBtn().IsOpen());
    EXPECT_EQ(actionBtn().btnTxt->text, "Get in");
    // The car is already noted as the candidate while the player is still on foot; the press then
    // boards it.
    EXPECT_EQ(controlSwitch().vehicle, &car.gameObject());

    Click("ActionBtn");
    runtime().Step();
    EXPECT_TRUE(controlSwitch().riding);
    EXPECT_EQ(car.state, game::VehicleBody::State::Player);
    EXPECT_FALSE(actionBtn().IsOpen());
}

TEST_F(BoardingTest, GettingInEndsAimAndSprintReleasesTheWalkingStickAndSwitchesToTheDrivingControls) {
    game::CarBody& car = Car("CarMedium", {0.0f, 0.0f, 6.0f});
    // Aim, sprint and a stick drag are all started for real, and the assertions below confirm the
    // first two, so finding them ended after boarding means something.
    player().GetComponent<game::AttackCtrlPlayer>()->AimBtn();
    walker().SprintBtnDown();
    // No pointer-up follows. Boarding hides the walking controls in the middle of the drag, and
    // the stick must still read 0 when they come back.
    Stick("MoveStick").OnPointerDown({});
    Stick("MoveStick").SetStickAxes({0.0f, 1.0f});
    runtime().Step();
    ASSERT_TRUE(weapon().aiming);
    ASSERT_TRUE(walker().sprinting);

    Board(car);
    EXPECT_TRUE(controlSwitch().riding);
    EXPECT_EQ(car.state, game::VehicleBody::State::Player);
    EXPECT_FALSE(weapon().aiming);
    EXPECT_FALSE(walker().sprinting);
    EXPECT_FALSE(player().activeSelf()) << "the figure hides in the car";
    EXPECT_FALSE(Control("HumanUI").activeSelf());
    EXPECT_TRUE(Control("CarUI").activeSelf());
    EXPECT_FALSE(car.col_getIn->activeSelf()) << "a driven car offers no boarding";
    EXPECT_FALSE(car.col_ceiling->activeSelf());
    EXPECT_EQ(controlSwitch().GetCurrentCamPrent(), &vehicleRig().transform());
    EXPECT_EQ(car.transform().parent(), &pcc().transform()) << "the controller carries the car";

    // Called directly, so leaving here does not depend on the door check behind the button.
    controlSwitch().GetOut();
    runtime().Step();
    EXPECT_TRUE(Control("MoveStick").activeInHierarchy());
    EXPECT_FLOAT_EQ(Stick("MoveStick").Vertical(), 0.0f) << "no drag stays stuck";
    EXPECT_FALSE(walker().sprinting);
    EXPECT_FALSE(weapon().aiming);
    EXPECT_EQ(car.state, game::VehicleBody::State::Free);
    EXPECT_TRUE(car.col_getIn->activeSelf());
    EXPECT_EQ(car.chara, nullptr);
    EXPECT_EQ(controlSwitch().GetCurrentCamPrent(), &onFootRig().transform());
}

TEST_F(BoardingTest, AWallAtTheDoorRefusesTheExitWithTheToastAndLeavingPutsThePlayerAtTheExitPoint) {
    struct Case {
        float wallDistance;  // from the door-check point, along its ray
        bool leaves;
    };
    // The two distances bracket the limit of the check: a wall 1.4 m out blocks the door, one at
    // 1.5 m does not.
    for (const Case c : std::array<Case, 2>{{{1.4f, false}, {1.5f, true}}}) {
        SCOPED_TRACE(c.wallDistance);
        game::CarBody& car = Car("CarMedium", {0.0f, 0.0f, 20.0f});
        Board(car);
        const engine::Transform& ray = *car.getOffDetectRayStart;
        // A wall whose near face is `wallDistance` out of the door.
        GameObject& wall = testing_support::Box(
            "Wall", ray.position() + ray.forward() * (c.wallDistance + 0.5f), {1.0f, 3.0f, 1.0f});
        // Turned to match the ray, so that the near face is square to it and the distance holds.
        wall.transform().SetRotation(ray.rotation());
        runtime().Step();
        Click("GetOutBtn");
        runtime().Step();
        EXPECT_EQ(!controlSwitch().riding, c.leaves);
        game::UIinPlay& ui = *container().uiInPlay;
        // The toast and the exit exclude each other: a refusal shows it, and a successful exit
        // must not.
        EXPECT_EQ(static_cast<bool>(ui.toast), !c.leaves);
        if (ui.toast) {
            EXPECT_EQ(ui.toast->GetComponent<game::Toast>()->toastTxt->text, "There is a obstacle here.");
        }
        if (!c.leaves) {
            EXPECT_EQ(car.state, game::VehicleBody::State::Player);
            // The refused case leaves by the direct call instead of the button, so that the next
            // case starts on foot and the car can be destroyed without the player in it.
            controlSwitch().GetOut();
        }
        engine::Destroy(wall);
        engine::Destroy(car.gameObject());
        // A toast left over from the refused case would make the next case, which expects none,
        // fail.
        container().uiInPlay->DestroyToast();
        runtime().Step();
    }
}

TEST_F(BoardingTest, LeavingStandsThePlayerAtTheExitPointFacingItsWayAndTheViewCarriesOn) {
    game::CarBody& car = Car("CarMedium", {3.0f, 0.0f, 10.0f}, 30.0f);
    Board(car);
    // Drive a little and turn the view with the camera stick.
    Hold("AccelBtn");
    Stick("SteerStick").SetStickAxes({0.6f, 0.0f});
    Stick("CamStick").SetStickAxes({0.5f, 0.2f});
    runtime().Advance(1.5f);
    Release("AccelBtn");
    Stick("SteerStick").SetStickAxes({0.0f, 0.0f});
    Stick("CamStick").SetStickAxes({0.0f, 0.0f});
    // The view is recorded after the car has stopped, because the rig turns by itself behind a
    // moving car and the comparison needs a settled rotation.
    runtime().Advance(8.0f);  // coasting to rest
    ASSERT_FLOAT_EQ(pcc().currentSpeed, 0.0f);
    const Quaternion view = vehicleRig().transform().rotation();

    controlSwitch().GetOut();
    const engine::Transform& exit = *car.getOutPos;
    // Position, facing and view are compared before any further frame runs, so walking or camera
    // updates cannot shift them first.
    EXPECT_LT(Vector3::Distance(player().transform().position(), exit.position()), 1e-4f);
    EXPECT_LT(Quaternion::Angle(player().transform().rotation(), exit.rotation()), 0.01f);
    // The on-foot rig has to take over the rotation of the vehicle rig, or the picture would jump
    // at the moment of leaving.
    EXPECT_LT(Quaternion::Angle(controlSwitch().playerCamParent->transform().rotation(), view), 0.01f);
    runtime().Step(3);
    EXPECT_TRUE(player().activeSelf());
    EXPECT_EQ(player().transform().parent(), nullptr);
    EXPECT_FALSE(vehicleRig().gameObject().activeSelf());
}

TEST_F(BoardingTest, ThePlayersDriverWearsTheChosenCharacterAndColourAndTrafficDriversVary) {
    // Both choices are saved before boarding, so that they are in place when the driver appears.
    engine::SaveStore::Save(game::SaveKey::PlayerChara, 5);
    engine::SaveStore::Save(game::SaveKey::PlayerMat, 2);
    game::CarBody& car = Car("CarMedium", {0.0f, 0.0f, 8.0f});
    Board(car);
    runtime().Step();
    auto* appear = car.chara->GetComponentInChildren<game::CharaAppear>();
    ASSERT_NE(appear, nullptr);
    const auto [figure, material] = DriverLook(car);
    EXPECT_EQ(figure, 5);
    // Compares the material object itself, so a different material that merely looks alike would
    // not pass.
    EXPECT_EQ(material, appear->materials[2].get());
    EXPECT_LT(Vector3::Distance(car.chara->transform().position(), car.sitPos->position()), 1e-4f);

    std::set<int> figures;
    for (int i = 0; i < 12; ++i) {
        // The cars stand 6 m apart, from x = 20 to x = 86, clear of the player's car and of one
        // another.
        game::NPCarController& traffic = Traffic(1, {20.0f + 6.0f * static_cast<float>(i), 0.0f, 0.0f});
        runtime().Step();
        figures.insert(DriverLook(*traffic.carBody).first);
    }
    EXPECT_FALSE(figures.contains(-1)) << "every traffic car has a driver";
    // The set keeps distinct figures only. Asking for three among twelve drivers shows variety
    // without fixing which figures are drawn.
    EXPECT_GE(figures.size(), 3u);
}

}  // namespace
}  // namespace vehicle_test
