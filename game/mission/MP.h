#pragma once
// MP: one mission point of the play scene: where the player starts a mission, the origin of offset
// placements, the pose of the special briefing camera and exact object places.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class MP : public engine::Component {
  public:
    enum class Type {
        General = 0,  ///< may host any mission whose places start with -1
        Special = 1,  ///< used only by missions that list it
    };

    Type type = Type::General;
    /// Where the player starts the mission and the requestor stands in the briefing.
    engine::Ref<engine::Transform> start;
    /// Origin and axes of offset placements.
    engine::Ref<engine::Transform> act;
    /// Pose of the special briefing camera.
    engine::Ref<engine::Transform> specCam;
    /// Exact poses for MD_Act::placeObjByTransform, indexed by MPP::posIndex.
    std::vector<engine::Ref<engine::Transform>> objPlaces;

    bool IsGeneral() const { return type == Type::General; }
};

}  // namespace game
