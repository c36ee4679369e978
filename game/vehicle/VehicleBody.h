#pragma once
// VehicleBody: the body of a car (tag "VehicleBody"), and who is driving it.
//
// It holds the driving state, which the damage model reads (a car hurts only while driven and moving;
// obstacle clearing removes traffic and parked cars).

#include <vector>

#include "engine/core/Component.h"

namespace game {

class VehicleBody : public engine::Component {
  public:
    /// Who drives the car. The values are stable.
    enum class State {
        Free = 0,    ///< parked, can be boarded
        Player = 1,  ///< driven by the player
        NPC = 2,     ///< driven as traffic
    };

    State state = State::Free;

    /// Whether an active car body is driven by the player. People ask it every frame, so it walks
    /// the live car bodies rather than searching the scene.
    static bool IsAnyDrivenByPlayer();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static std::vector<VehicleBody*>& Active();
};

}  // namespace game
