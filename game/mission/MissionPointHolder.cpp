/*
 * Picks mission points by index and turns an index into its point. ChoosePlace decides between the
 * mission's own places and the general points; At checks the index before use.
 */
#include "game/mission/MissionPointHolder.h"

#include "engine/core/Assert.h"
#include "game/foundation/TransMethod.h"

namespace game {

int MissionPointHolder::GetRandomFromGeneral() const {
    std::vector<int> general;
    for (std::size_t i = 0; i < mps.size(); ++i) {
        // Empty slots are skipped, but the stored number is the index into mps: with general
        // points in slots 0 and 3 the list is {0, 3}.
        if (mps[i] && mps[i]->IsGeneral()) {
            general.push_back(static_cast<int>(i));
        }
    }
    ENGINE_ASSERT(!general.empty(), "MissionPointHolder: the scene has no general mission point");
    return TransMethod::GetRandomFromList(general);
}

int MissionPointHolder::ChoosePlace(const std::vector<int>& places) const {
    ENGINE_ASSERT(!places.empty(), "MissionPointHolder: a mission with no places");
    // Only the first entry is tested, so {-1, 4} draws a general point and never considers 4.
    if (places.front() == -1) {
        return GetRandomFromGeneral();
    }
    return TransMethod::GetRandomFromList(places);
}

MP& MissionPointHolder::At(int index) const {
    ENGINE_ASSERT(index >= 0 && index < static_cast<int>(mps.size()) && mps[static_cast<std::size_t>(index)],
                  "MissionPointHolder: no mission point at this index");
    return *mps[static_cast<std::size_t>(index)];
}

}  // namespace game
