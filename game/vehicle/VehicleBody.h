#pragma once
// VehicleBody: the body of a car (tag "VehicleBody"), who is driving it, the driver figure in its
// seat, and the places the player gets in and out by.
//
// States: Free (parked: boardable, no driver), Player (driven by the player: the player's look in
// the seat), NPC (traffic: a random driver). SetState_* are the only transitions; a new body is Free.
// Virtual operations, in slot order: SetState_Free, SetState_Player, SetState_NPC.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class VehicleBody : public engine::Component {
  public:
    /// Who drives the car. The values are stable.
    enum class State {
        Free = 0,    ///< parked, can be boarded
        Player = 1,  ///< driven by the player
        NPC = 2,     ///< driven as traffic
    };

    /// Template of the driver figure seated in a driven car.
    static constexpr const char* CHARA_TEMPLATE = "CharaVehicle/CharaVehicle_City";
    /// Length of the door check, metres: an obstacle closer than this along the ray blocks leaving.
    static constexpr float GET_OFF_RAY_LENGTH = 1.42f;

    // --- Set by the car template ---
    /// The driver's seat (the driver figure's and the carried player's placement).
    engine::Ref<engine::Transform> sitPos;
    /// The steering-wheel grips, the driver figure's hand targets.
    engine::Ref<engine::Transform> lefthandPos;
    engine::Ref<engine::Transform> righthandPos;
    /// The boarding trigger volume, active only while the car is Free.
    engine::Ref<engine::GameObject> col_getIn;
    /// Where the player is put, with its rotation, on leaving.
    engine::Ref<engine::Transform> getOutPos;
    /// Start and direction (forward) of the door check.
    engine::Ref<engine::Transform> getOffDetectRayStart;
    /// Layers that block the door check.
    std::uint32_t lm_ExceptOnlyCollision = 0;

    // --- State ---
    State state = State::Free;
    /// The driver figure in the seat, or none.
    engine::Ref<engine::GameObject> chara;

    /// Free: no driver.
    virtual void SetState_Free();
    /// Player: a driver in the player's look.
    virtual void SetState_Player();
    /// NPC: a random driver.
    virtual void SetState_NPC();

    /// True when something on lm_ExceptOnlyCollision lies within GET_OFF_RAY_LENGTH along the door
    /// check ray (triggers never block).
    bool ExistObstacle_GetOff() const;

    /// Whether an active car body is driven by the player. People ask it every frame, so it walks
    /// the live car bodies rather than searching the scene.
    static bool IsAnyDrivenByPlayer();

    void Inspect(engine::Inspector& out) const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static std::vector<VehicleBody*>& Active();
    /// Seats a new driver figure from CHARA_TEMPLATE (it picks its look at its start).
    void SetChara();
    void DestroyChara();
};

}  // namespace game
