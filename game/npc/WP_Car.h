#pragma once
// WP_Car: a waypoint of the traffic network (trigger tagged WP::CAR_TAG). When the scene creates
// it, one in TRAFFIC_ODDS makes a traffic car from the container's template at the waypoint, facing
// along the waypoint's first link.

#include "game/npc/WP.h"

namespace game {

class WP_Car : public WP {
  public:
    /// A draw from 0 to TRAFFIC_ODDS - 1 giving 0 makes a car.
    static constexpr int TRAFFIC_ODDS = 12;

  protected:
    void Awake() override;
};

}  // namespace game
