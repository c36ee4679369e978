#pragma once
// InitFighter: applies an enemy parameter record to a fighter, on the fighter's root. Its creator
// (a waypoint, a mission, the wanted level) calls Init right after creating the fighter, before the
// fighter's own set-up runs.

#include <memory>

#include "engine/core/Component.h"
#include "game/npc/FighterCtrl.h"

namespace game {

struct ParamEnemy;

class InitFighter : public engine::Component {
  public:
    /// The applied record.
    std::shared_ptr<const ParamEnemy> param;

    /// Stores `pe` and sets the fighter's type, life, weapon, chase speed, base interval and
    /// accuracy from it. A Walker carries long guns on its back.
    void Init(std::shared_ptr<const ParamEnemy> pe, FighterCtrl::Type type);
};

}  // namespace game
