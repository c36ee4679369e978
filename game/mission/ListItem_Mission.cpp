/*
 * Fills one row of the mission list from the mission's record and saved progress. Initialize picks
 * between two looks: a cleared mission shows its rates and medal, an uncleared one hides them and
 * may show the hand and the new mark. The rate setters switch their objects back on themselves, so
 * a row can be initialized again for another mission.
 */
#include "game/mission/ListItem_Mission.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/LangNum.h"
#include "game/foundation/TransMethod.h"
#include "game/mission/CalcRate_Challenge.h"
#include "game/mission/CalcRate_Task.h"
#include "game/mission/MD_Info.h"
#include "game/mission/MissionDesc.h"
#include "game/ui/UIinPlay.h"

namespace game {

void ListItem_Mission::Initialize(int newId) {
    ListItem::Initialize(newId);
    gameObject().name = "MissionItem_" + std::to_string(id);
    // Ids count from 0 but the player sees numbers from 1: id 0 reads "1".
    idTxt->text = std::to_string(id + 1);
    title->text = TransMethod::GetMDInfo(id)->title[static_cast<std::size_t>(LangNum::Get())];
    // Both marks go off before the cleared branch returns, so a cleared mission never keeps them.
    finger->SetActive(false);
    newTxt->SetActive(false);
    if (TransMethod::IsClearedMission(id)) {
        SetRate_Task();
        SetRate_Challenge();
        return;
    }
    finger->SetActive(id == 0);
    medal->gameObject().SetActive(false);
    taskRate->gameObject().SetActive(false);
    HideChallengeObj();
    // Played but not cleared drops the new mark; mission 0 keeps its hand until it is cleared.
    newTxt->SetActive(!TransMethod::IsPlayedMission(id));
}

void ListItem_Mission::SetRate_Task() {
    const int rate = CalcRate_Task(id).GetDispRate();
    taskRate->gameObject().SetActive(true);
    taskRate->text = std::to_string(rate) + "%";
    medal->gameObject().SetActive(true);
    medal->color = uiInPlay->GetMedalColor(rate);
}

void ListItem_Mission::SetRate_Challenge() {
    const CalcRate_Challenge rate(id);
    // A mission without challenges hides the pair, so no meaningless percentage appears.
    if (rate.GetUse() == 0) {
        HideChallengeObj();
        return;
    }
    challengeIcon->gameObject().SetActive(true);
    challengeRate->gameObject().SetActive(true);
    challengeRate->text = std::to_string(rate.GetDispRate()) + "%";
}

void ListItem_Mission::HideChallengeObj() {
    challengeIcon->gameObject().SetActive(false);
    challengeRate->gameObject().SetActive(false);
}

void ListItem_Mission::OnClick() {
    // Set before Open, so the briefing opens with its origin already known.
    missionDesc->SetState(MissionDesc::State::FromList);
    missionDesc->Open(id);
}

}  // namespace game
