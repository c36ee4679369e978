#pragma once
// ChallengeManager: the weapon challenge of the current or last challenge run (class-wide, so a
// retried challenge keeps its type) and the weapon lock of a challenge run.

#include <string>

#include "engine/core/Behaviour.h"
#include "game/mission/ChallengeData.h"

namespace game {

class ChallengeManager : public engine::Behaviour {
  public:
    /// Class-wide; Unarmed for every new runtime.
    static ChallengeData::Type type;

    /// The weapon id forced by `type`; 0 for a value outside the table.
    static int GetWeaponNum();
    /// The key suffix of `type`; the Unarmed suffix for a value outside the table.
    static std::string GetSaveKey();
};

}  // namespace game
