/*
 * Walks the challenge types and passes each offered one to the subclass's GenerateItem; id must
 * name the mission beforehand.
 */
#include "game/mission/ChallengeList.h"

#include "game/foundation/TransMethod.h"
#include "game/mission/ChallengeData.h"
#include "game/mission/MD_Info.h"

namespace game {

void ChallengeList::SetItems() {
    auto info = TransMethod::GetMDInfo(id);
    for (int type = 0; type < ChallengeData::TYPE_COUNT; ++type) {
        if (info->UsesChallenge(type)) {
            GenerateItem(type);
        }
    }
}

}  // namespace game
