/*
 * Feeds a named figure's name and lines to its label, with Activate supplying the parameters that
 * DispSerif reads.
 */
#include "game/npc/NamedCtrl.h"

#include <utility>

#include "engine/core/ProgrammerError.h"
#include "engine/core/Random.h"
#include "game/npc/NamedParam.h"
#include "game/ui/UIinChara.h"

namespace game {

void NamedCtrl::Awake() {
    engine::CheckRequired(*this, charaUI && talkCol, "its name label and talk volume");
}

void NamedCtrl::Activate(std::shared_ptr<const NamedParam> param) {
    namedParam = std::move(param);
    charaUI->Activate();
    charaUI->SetName(namedParam->GetName());
    // Three lines give an index of 0, 1 or 2; NamedParam::Read has refused an empty list.
    serifNum = engine::Random::Range(0, static_cast<int>(namedParam->serifs.size()));
    talkCol->SetActive(true);
}

void NamedCtrl::DispSerif() {
    if (!namedParam) {
        return;
    }
    // Tested before the increment, so only the first talk sees 0.
    const std::string line =
        talkedCount == 0 ? namedParam->GetSerif(serifNum) : namedParam->GetSerif_General();
    ++talkedCount;
    charaUI->SetSerif(line);
}

}  // namespace game
