#pragma once
// MissionPointHolder: the play scene's mission points; an index into `mps` is a mission-point index
// (MD_Info::places, TransData::missionPoint_current).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/mission/MP.h"

namespace game {

class MissionPointHolder : public engine::Component {
  public:
    std::vector<engine::Ref<MP>> mps;

    /// A uniformly drawn index among the general points (array order). The scene must hold one.
    int GetRandomFromGeneral() const;
    /// The point for MD_Info::places: a random general point when the first entry is -1, else a
    /// uniformly random entry.
    int ChoosePlace(const std::vector<int>& places) const;
    /// The point at `index`; asserts it exists.
    MP& At(int index) const;
};

}  // namespace game
