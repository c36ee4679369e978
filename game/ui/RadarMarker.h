#pragma once
// RadarMarker: one dot on the radar for a mission target or an attacking fighter; made by the
// object's ObjStatus::MakeMarker under the radar panel, removed with its target. Each frame the dot
// sits where its target is seen from the camera rig in use, the rig's heading up, RADAR_RANGE metres
// at the radar's rim; farther targets stay on the rim. Optionally it shows the distance in metres.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class AssetContainer;

class RadarMarker : public engine::Behaviour {
  public:
    enum class Type { ActTarget = 0, Enemy = 1 };

    /// Metres covered by the radar's radius.
    static constexpr float RADAR_RANGE = 50.0f;

    engine::Ref<AssetContainer> assetContainer;
    /// The object the dot stands for.
    engine::Ref<engine::Transform> target;
    Type type = Type::ActTarget;
    /// Radius of the radar in UI units: half the width of the marker's parent, taken at Init.
    float radar_Radius = 0.0f;
    engine::Color color_actTarget{1.0f, 0.85f, 0.1f, 1.0f};
    engine::Color color_enemy{0.95f, 0.15f, 0.1f, 1.0f};
    /// The dot and the distance label (set by the template; the label starts hidden).
    engine::Ref<engine::Image> markerImg;
    engine::Ref<engine::Text> distanceTxt;
    /// The marker shows the distance to its target.
    bool dispDistance = false;

    /// Stores the target and the kind, colours the dot, takes the radius and places the dot.
    void Init(engine::Transform& marked, Type kind);
    /// Turns the distance readout on.
    void DispDistance();
    /// Places the dot (and writes the distance) from the camera rig in use.
    void Move();

    /// The dot's position for a target at `offset` metres from the rig, in the rig's frame (x right,
    /// z ahead), on a radar of `radius` UI units.
    static engine::Vector2 RadarPosition(const engine::Vector3& offset, float radius);

  protected:
    /// Destroys the marker once its target no longer exists; otherwise Move.
    void Update() override;

  private:
    /// The camera rig in use: the vehicle rig while the player rides, the on-foot rig otherwise.
    engine::Transform* CurrentCamParent() const;
};

}  // namespace game
