#pragma once
// MapMarker: a marker on the map screen that follows its object. Markers sit under the map's content,
// whose origin is the world origin, at `ratio` map units per metre (world x to the right, z up). The
// player's marker also turns with the way the player, or the car the player drives, faces.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class ControlSwitch;

class MapMarker : public engine::Behaviour {
  public:
    /// Map units per metre (84/19).
    static constexpr float ratio = 84.0f / 19.0f;

    /// The object the marker stands for.
    engine::Ref<engine::Transform> target;
    /// This marker stands for the player.
    bool isPlayer = false;
    /// The vehicle camera rig and the boarding switch: while the switch says the player rides, the
    /// player's marker follows the rig. Both are set for the player's marker in a scene with cars.
    engine::Ref<engine::Transform> camParent_vehicle;
    engine::Ref<ControlSwitch> controlSwitch;

    /// The map position of a world position.
    static engine::Vector2 MapPosition(const engine::Vector3& world);

  protected:
    void Awake() override;
    /// Destroys the marker once its target is gone; otherwise follows it (and turns, for the player).
    void Update() override;

  private:
    /// Whom the player's marker follows: the vehicle rig while riding, the player on foot.
    const engine::Transform& Source() const;
};

}  // namespace game
