/*
 * Builds the mission's challenge items and starts a run from the chosen one. Open copies the
 * mission and rate from the briefing's button, GenerateItem decides what each play button may do,
 * and StartChallenge hands mode, type and mission over to staging.
 */
#include "game/mission/ChallengeDialog.h"

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Text.h"
#include "game/foundation/SaveKey.h"
#include "game/mission/ActGenerator.h"
#include "game/mission/ActManager.h"
#include "game/mission/ChallengeBtn.h"
#include "game/mission/ChallengeManager.h"
#include "game/mission/ListItem_Challenge.h"
#include "game/mission/MissionDesc.h"

namespace game {

void ChallengeDialog::Open() {
    // Set before the base Open because SetItems reads id to find the mission's challenges.
    id = challengeBtn->id;
    rateTxt->text = std::to_string(challengeBtn->rate) + "%";
    ChallengeList::Open();
}

void ChallengeDialog::GenerateItem(int type) {
    const ChallengeData data(type);
    auto* item = dynamic_cast<ListItem_Challenge*>(&CreateMarkItem(type, data.label, data.savekey));
    ENGINE_ASSERT(item, "ChallengeDialog: the item template has no ListItem_Challenge");
    itemScript_challenge = item;
    item->type = static_cast<ChallengeData::Type>(type);
    item->challengeDialog = *this;
    item->playBtn->name = "ChallengePlayBtn_" + std::to_string(type);
    if (ActManager::IsOnAct()) {
        // During a running mission the button is removed, so the ownership check below no longer
        // matters for this item.
        engine::Destroy(*item->playBtn);
        return;
    }
    if (!CanUsePlayBtn(item->type)) {
        item->SetNotHaveState();
    }
}

bool ChallengeDialog::CanUsePlayBtn(ChallengeData::Type type) {
    switch (type) {
        case ChallengeData::Type::Assault:
        case ChallengeData::Type::Shotgun:
        case ChallengeData::Type::Sniper:
        case ChallengeData::Type::SMG: {
            // The type is not the weapon id: Sniper is type 4 but its ownership is stored under
            // weapon 7.
            const int weapon = ChallengeData::WEAPON_IDS[static_cast<std::size_t>(type)];
            return engine::SaveStore::LoadBool(SaveKey::WithId(SaveKey::HaveWeapon, weapon));
        }
        default:
            return true;
    }
}

void ChallengeDialog::StartChallenge(ChallengeData::Type type) {
    gameObject().SetActive(false);
    missionDesc->Exit();
    // Mode and type are class-wide and must be in place before GenerateAct, so that staging begins
    // with this challenge's values and not those of an earlier run.
    ActManager::mode = ActManager::Mode::Challenge;
    ChallengeManager::type = type;
    actGenerator->GenerateAct(id);
}

}  // namespace game
