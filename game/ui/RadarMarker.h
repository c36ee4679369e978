#pragma once
// RadarMarker: one dot on the radar for a mission target or an attacking fighter; made by the
// object's ObjStatus::MakeMarker under the radar panel, removed with its target.
//
// It keeps what the marker follows, its kind and the distance readout switch, and removes itself once
// the target is gone.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class AssetContainer;

class RadarMarker : public engine::Behaviour {
  public:
    enum class Type { ActTarget = 0, Enemy = 1 };

    engine::Ref<AssetContainer> assetContainer;
    /// The object the dot stands for.
    engine::Ref<engine::Transform> target;
    Type type = Type::ActTarget;
    /// The marker shows the distance to its target.
    bool dispDistance = false;

    /// Stores the target and the kind.
    void Init(engine::Transform& marked, Type kind);
    /// Turns the distance readout on.
    void DispDistance() { dispDistance = true; }

    /// Destroys the marker once its target no longer exists.
    void Update() override;
};

}  // namespace game
