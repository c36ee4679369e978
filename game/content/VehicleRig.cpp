/*
 * Assembles what the player needs for driving and places the city's parked-car spots.
 * BuildVehicleRig makes a HUD group, a car controller and a camera rig, which start inactive, and
 * a ControlSwitch that holds them beside their on-foot counterparts. Touches on the pedals go to
 * PlayerCarController, and the get-out button goes to ControlSwitch. The player, with its camera
 * rig, and the HUD with its named groups must exist before the call.
 */
#include "game/content/VehicleRig.h"

#include <string_view>

#include "engine/audio/AudioListener.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "game/character/RefHolder.h"
#include "game/content/CarTemplates.h"
#include "game/content/CityLayout.h"
#include "game/content/PlayerTemplate.h"
#include "game/content/UiKit.h"
#include "game/foundation/AssetContainer.h"
#include "game/player/ActionBtn.h"
#include "game/player/CamParent_Player.h"
#include "game/player/ScopeMag.h"
#include "game/ui/UIinPlay.h"
#include "game/vehicle/CamParent_Vehicle.h"
#include "game/vehicle/ControlSwitch.h"
#include "game/vehicle/FreeCarGenerator.h"
#include "game/vehicle/PlayerCarController.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

// Searches the whole subtree, not just direct children, so a control may move to another group as
// long as its name stays unique under the root.
GameObject& Require(GameObject& root, std::string_view name) {
    engine::Transform* at = root.transform().FindDeep(name);
    GameObject* found = at ? &at->gameObject() : nullptr;
    ENGINE_ASSERT(found, "the play HUD names its controls");
    return *found;
}

// [SECTION] HUD

/// "CarUI": the steering stick where the walking stick was, the pedals where the posture buttons
/// were (accelerator outermost), the get-out button below the money.
GameObject& BuildCarUI(GameObject& hudRoot) {
    using Anchor = UiKit::Anchor;
    Transform& area = Require(hudRoot, "SafeArea").transform();
    engine::RectTransform& carUI = UiKit::Stretch("CarUI", area);
    Transform& t = carUI.transform();
    // Dark backings keep the white captions readable over the street, as on the rest of the HUD.
    const Color tone(0.0f, 0.0f, 0.0f, 0.6f);
    // Only sideways movement of the stick counts, since the pedals handle speed.
    UiKit::MakeStick(UiKit::Anchored("SteerStick", t, Anchor::BottomLeft, {80.0f, 80.0f}, {320.0f, 320.0f}))
        .axisOptions = engine::Joystick::AxisOptions::Horizontal;
    // Insets run from the right edge: this pedal covers 440 to 610 and the brake 640 to 810, a gap
    // of 30. The Japanese and Spanish captions use sizes 26 and 24 instead of 34 to fit the 170
    // width.
    UiKit::MakeButton(UiKit::Anchored("AccelBtn", t, Anchor::BottomRight, {440.0f, 80.0f}, {170.0f, 230.0f}),
                      tone, {"GO", "アクセル", "ACELERAR", 26, 24}, 34.0f);
    UiKit::MakeButton(UiKit::Anchored("BrakeBtn", t, Anchor::BottomRight, {640.0f, 80.0f}, {170.0f, 170.0f}),
                      tone, {"BRAKE", "ブレーキ", "FRENAR", 26, 26}, 30.0f);
    UiKit::MakeButton(UiKit::Anchored("GetOutBtn", t, Anchor::TopRight, {40.0f, 110.0f}, {240.0f, 90.0f}),
                      tone, {"GET OUT", "降りる", "BAJAR"}, 30.0f);
    carUI.gameObject().SetActive(false);
    return carUI.gameObject();
}

// Turns a member function into a button listener that looks the target up at each press and skips
// the call if it has gone. T is deduced from both arguments, and deduction ignores implicit
// conversions, so callers must pass a real Ref and not a plain reference or pointer.
template <class T>
engine::Button::Listener Call(Ref<T> target, void (T::*op)()) {
    return [target, op] {
        if (T* t = target.get()) {
            (t->*op)();
        }
    };
}

void WireCarUI(GameObject& carUI, PlayerCarController& pcc, ControlSwitch& controlSwitch) {
    const Ref<PlayerCarController> car = pcc;
    auto& accel = *Require(carUI, "AccelBtn").GetComponent<engine::Button>();
    // A pedal needs both listeners: the down call reports the press and the up call its release,
    // so the controller can follow how long it is held.
    accel.onDown.push_back(Call(car, &PlayerCarController::AccelDown));
    accel.onUp.push_back(Call(car, &PlayerCarController::AccelUp));
    auto& brake = *Require(carUI, "BrakeBtn").GetComponent<engine::Button>();
    brake.onDown.push_back(Call(car, &PlayerCarController::BrakeDown));
    brake.onUp.push_back(Call(car, &PlayerCarController::BrakeUp));
    Require(carUI, "GetOutBtn")
        .GetComponent<engine::Button>()
        ->onClick.push_back(Call(Ref<ControlSwitch>(&controlSwitch), &ControlSwitch::OnClick_GetOutBtn));
    pcc.dirStick = Require(carUI, "SteerStick").GetComponent<engine::Joystick>();
}

// [SECTION] rig

PlayerCarController& BuildCarController(GameObject& player, const DrivingTunables& t) {
    // The object starts inactive and without playerCamParent, which BuildVehicleRig fills in once
    // this returns.
    GameObject& go = GameObject::Create("PlayerCarController");
    go.SetTag("PlayerVehicleHolder");
    auto& cc = go.AddComponent<engine::CharacterController>();
    cc.SetRadius(t.capsuleRadius);
    cc.SetHeight(t.capsuleHeight);
    // Raising the centre by half the height puts the capsule's base at the object's origin: a
    // height of 2 gives a centre at 1. Changing the height alone would sink or lift the car.
    cc.SetCenter({0.0f, t.capsuleHeight * 0.5f, 0.0f});
    auto& pcc = go.AddComponent<PlayerCarController>();
    pcc.player = player.transform();
    pcc.accelSpeed = t.accelSpeed;
    pcc.reversePower = t.reversePower;
    pcc.wheelSpeedFactor = t.wheelSpeedFactor;
    go.SetActive(false);
    return pcc;
}

// Links the two rigs in both directions: this one follows the controller and knows the on-foot
// rig, which in turn receives the pivot object.
CamParent_Vehicle& BuildCamRig(CamParent_Player& onFoot, PlayerCarController& pcc, const DrivingTunables& t) {
    GameObject& pivot = GameObject::Create("CamParent_Vehicle");
    auto& rig = pivot.AddComponent<CamParent_Vehicle>();
    rig.pcc = pcc;
    rig.playerCamParent = onFoot.transform();
    // The look stick is shared with the on-foot rig and copied here, so that rig must already have
    // it.
    rig.rightJoystick = onFoot.rightJoystick;
    rig.minAngle = t.minAngle;
    rig.maxAngle = t.maxAngle;
    rig.speed_v = t.speed_v;
    rig.speed_h = t.speed_h;
    GameObject& cam = GameObject::Create("VehicleCam", &pivot.transform());
    cam.SetTag("MainCamera");
    // The camera sits at an offset under the pivot, so turning the pivot swings the camera around
    // it.
    cam.transform().SetLocalPosition(t.cameraOffset);
    cam.transform().SetLocalRotation(engine::Quaternion::Euler(t.cameraPitch, 0.0f, 0.0f));
    cam.AddComponent<engine::Camera>().fieldOfView = ScopeMag::NORMAL_FOV;
    cam.AddComponent<engine::AudioListener>();
    // Switches off the camera and its audio listener together with the pivot, so they do not
    // compete with the on-foot view while the player walks.
    pivot.SetActive(false);
    onFoot.camParent_Vehicle = pivot;
    return rig;
}

}  // namespace

void BuildCityCars(const CityLayout& city, AssetContainer& container) {
    container.npCarHolderTemplate = engine::Resources::Load<engine::Template>(NPCAR_HOLDER_TEMPLATE);
    // A missing template is logged and the parked-car spots are still created.
    if (!container.npCarHolderTemplate) {
        engine::Log::Error("Play: no traffic template '", NPCAR_HOLDER_TEMPLATE, "'");
    }
    Transform& root = GameObject::Create("CarSpots").transform();
    for (const CityLayout::ParkedCar& spot : city.parkedCars) {
        GameObject& go = GameObject::Create(spot.name, &root);
        go.transform().SetLocalPosition(spot.position);
        go.transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, spot.yaw, 0.0f));
        // The layout's number is cast as it is, so its values must follow the order of
        // CarGenerator::Type.
        go.AddComponent<FreeCarGenerator>().type = static_cast<CarGenerator::Type>(spot.type);
    }
}

// The order follows the references: the camera rig needs the controller, the switch needs both,
// and the buttons need the switch.
void BuildVehicleRig(GameObject& player, GameObject& hudRoot, AssetContainer& container) {
    CamParent_Player* onFoot = FindPlayerRig(player);
    ENGINE_ASSERT(onFoot, "the player template makes its camera rig");
    const DrivingTunables& t = LoadDrivingTunables();
    GameObject& carUI = BuildCarUI(hudRoot);
    PlayerCarController& pcc = BuildCarController(player, t);
    pcc.playerCamParent = onFoot->transform();
    CamParent_Vehicle& camRig = BuildCamRig(*onFoot, pcc, t);

    auto& controlSwitch = GameObject::Create("ControlSwitch").AddComponent<ControlSwitch>();
    controlSwitch.player = player;
    controlSwitch.playerCamParent = onFoot;
    controlSwitch.vehicleCamParent = camRig;
    controlSwitch.playerCarController = pcc;
    // The switch gets each mode's HUD group and left stick, looked up by name, so renaming one of
    // these objects in the HUD trips the assertion in Require.
    controlSwitch.humanUIHolder = Require(hudRoot, "HumanUI");
    controlSwitch.carUIHolder = carUI;
    controlSwitch.humanLstick = Require(hudRoot, "MoveStick");
    controlSwitch.carLstick = Require(carUI, "SteerStick");
    controlSwitch.uiInPlay = hudRoot.GetComponent<UIinPlay>();
    WireCarUI(carUI, pcc, controlSwitch);

    container.controlSwitch = controlSwitch;
    // The action button is optional here: it receives the switch only if WireStageHud has already
    // registered it. Run the other way round, the button would get no switch from this function.
    if (container.actionBtn) {
        container.actionBtn->controlSwitch = controlSwitch;
    }
    container.vehicleCam = camRig.gameObject();
    // A player without a RefHolder is accepted and simply skipped.
    if (auto* refs = player.GetComponent<RefHolder>()) {
        refs->controlSwitch = controlSwitch;
    }
}

}  // namespace game
