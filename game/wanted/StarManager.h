#pragma once
// StarManager: the wanted-level meter of the play scene (AssetContainer::starManager). Attacks on
// bystanders by the player or by explosions feed it points through ChangeValue.
//
// This is the first part of the class: the meter's value and the ChangeValue entry point that the
// damage model calls. Levels, stars, decay, the record and the squad join it with the wanted level.

#include "engine/core/Component.h"

namespace game {

class StarManager : public engine::Component {
  public:
    /// Points on the meter (>= 0).
    int value = 0;
    /// Meter points per wanted level (> 0).
    int LEVEL_INTERVAL = 100;

    /// The wanted level: value / LEVEL_INTERVAL, rounded down.
    int GetLevel() const { return value / LEVEL_INTERVAL; }
    /// Star mode: the wanted level is 1 or more.
    bool IsStarState() const { return GetLevel() >= 1; }

    /// Adds `amount` points (never below 0) and writes the event "starValue" with the amount and the
    /// new value.
    virtual void ChangeValue(int amount);

    void Inspect(engine::Inspector& out) const override;
};

}  // namespace game
