#pragma once
// A small play scene for the car tests: a runtime with the content registered and a fresh progress
// store, a floor tagged "Field", the scene's managers (wanted meter, sound catalogue), the real play
// HUD, the real "Player" template wired to it, and the real driving rig (BuildVehicleRig). Cars come
// from their real templates.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "game/content/CarTemplates.h"
#include "game/content/PlayHud.h"
#include "game/content/PlayerTemplate.h"
#include "game/content/StageHud.h"
#include "game/content/VehicleRig.h"
#include "game/content/WorldTemplates.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/SaveKey.h"
#include "game/player/ActionBtn.h"
#include "game/player/PlayerStatus.h"
#include "game/vehicle/CamParent_Vehicle.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/ControlSwitch.h"
#include "game/vehicle/NPCarController.h"
#include "game/vehicle/NPCarGenerator.h"
#include "game/vehicle/PlayerCarController.h"
#include "game/vehicle/VehicleStatus.h"
#include "tests/common/GameRuntime.h"
#include "tests/common/StaticBox.h"

namespace vehicle_test {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class VehicleFixture : public ::testing::Test {
  protected:
    static constexpr float kDt = engine::Runtime::kFixedRealStep;

    VehicleFixture() {
        engine::SaveStore::Save(game::SaveKey::PlayerLife, game::PlayerStatus::LIFE_MAX);
        // Built like a scene: every field is set before the first component wakes.
        runtime().BeginBuild();
        testing_support::Box("Floor", {0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 400.0f}, "Field");
        container_ = &GameObject::Create("AssetContainer").AddComponent<game::AssetContainer>();
        game::BuildWorldManagers(*container_);
        hud_ = game::BuildPlayHud();
        container_->uiInPlay = hud_.uiInPlay;
        player_ = &engine::Instantiate(*engine::Resources::Load<engine::Template>("Player"), Vector3::zero,
                                       Quaternion::identity);
        container_->player = *player_;
        game::WirePlayerControls(*player_, *hud_.root);
        game::WireStageHud(hud_.stage, *player_, *container_);
        game::BuildVehicleRig(*player_, *hud_.root, *container_);
        container_->npCarHolderTemplate =
            engine::Resources::Load<engine::Template>(game::NPCAR_HOLDER_TEMPLATE);
        runtime().EndBuild();
        runtime().Step(2);
    }

    engine::Runtime& runtime() { return session_.runtime(); }
    game::AssetContainer& container() { return *container_; }
    GameObject& player() { return *player_; }
    GameObject& hudRoot() { return *hud_.root; }
    game::ControlSwitch& controlSwitch() { return *container_->controlSwitch; }
    game::PlayerCarController& pcc() { return *controlSwitch().playerCarController; }
    game::CamParent_Vehicle& vehicleRig() { return *controlSwitch().vehicleCamParent; }
    game::ActionBtn& actionBtn() { return *container_->actionBtn; }

    /// A parked car from its template ("CarMedium" or "Truck"), started.
    game::CarBody& Car(const std::string& name, const Vector3& at, float yaw = 0.0f) {
        GameObject& car = engine::Instantiate(*engine::Resources::Load<engine::Template>("Cars/" + name), at,
                                              Quaternion::Euler(0.0f, yaw, 0.0f));
        runtime().Step();
        return *car.GetComponent<game::CarBody>();
    }
    /// A traffic holder of the given car (type 1 CarMedium, 2 Truck) at `at` facing `yaw`, started.
    game::NPCarController& Traffic(int type, const Vector3& at, float yaw = 0.0f) {
        engine::Random::QueueInt(type == 2 ? 0 : 1);  // the Random type's draw: 0 Truck, 1..2 CarMedium
        GameObject& holder =
            engine::Instantiate(*container_->npCarHolderTemplate, at, Quaternion::Euler(0.0f, yaw, 0.0f));
        runtime().Step();
        return *holder.GetComponent<game::NPCarController>();
    }
    static game::VehicleStatus& Status(game::VehicleBody& body) {
        return *body.GetComponent<game::VehicleStatus>();
    }

    GameObject& Control(const std::string& name) {
        GameObject* found = Find(hudRoot().transform(), name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    engine::Button& Button(const std::string& name) { return *Control(name).GetComponent<engine::Button>(); }
    engine::Joystick& Stick(const std::string& name) {
        return *Control(name).GetComponent<engine::Joystick>();
    }
    void Hold(const std::string& name) { Button(name).OnPointerDown({}); }
    void Release(const std::string& name) { Button(name).OnPointerUp({}); }
    void Click(const std::string& name) {
        engine::Button& b = Button(name);
        b.OnPointerDown({});
        b.OnPointerUp({});
        b.OnPointerClick();
    }

    /// Stands the player at the car's door and boards it.
    void Board(game::VehicleBody& body) {
        controlSwitch().vehicle = body.gameObject();
        controlSwitch().GetIn();
        runtime().Step();
    }

  private:
    static GameObject* Find(engine::Transform& root, const std::string& name) {
        for (engine::Transform* child : root.children()) {
            if (child->gameObject().name == name) {
                return &child->gameObject();
            }
            if (GameObject* found = Find(*child, name)) {
                return found;
            }
        }
        return nullptr;
    }

    testing_support::GameRuntime session_{"brakvale-vehicle"};
    game::AssetContainer* container_ = nullptr;
    game::PlayHud hud_;
    GameObject* player_ = nullptr;
};

}  // namespace vehicle_test
