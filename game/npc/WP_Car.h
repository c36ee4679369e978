#pragma once
// WP_Car: a waypoint of the traffic network (trigger tagged WP::CAR_TAG). When the scene creates
// it, one in TRAFFIC_ODDS makes a traffic car from the container's template at the waypoint, facing
// along the waypoint's first link; a waypoint whose makesTraffic the scene cleared (those near the
// player's start) makes none.

#include "game/npc/WP.h"

namespace game {

class WP_Car : public WP {
  public:
    /// A draw from 0 to TRAFFIC_ODDS - 1 giving 0 makes a car.
    static constexpr int TRAFFIC_ODDS = 12;

    /// Whether this waypoint may make a car when the scene creates it; set by the scene before that.
    bool makesTraffic = true;

  protected:
    void Awake() override;
};

}  // namespace game
