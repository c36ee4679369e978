#pragma once
// ChallengeDialog: the weapon challenges of a mission, each with the button that starts a challenge
// run. A challenge needs its weapon owned; none can be started from inside a running mission.

#include "engine/core/Ref.h"
#include "game/mission/ChallengeData.h"
#include "game/mission/ChallengeList.h"

namespace game {

class ActGenerator;
class ChallengeBtn;
class ListItem_Challenge;
class MissionDesc;

class ChallengeDialog : public ChallengeList {
  public:
    engine::Ref<ChallengeBtn> challengeBtn;
    engine::Ref<MissionDesc> missionDesc;
    engine::Ref<ActGenerator> actGenerator;
    engine::Ref<ListItem_Challenge> itemScript_challenge;

    /// Takes the mission and rate from the challenge button, shows them, shows the rebuilt list.
    void Open() override;
    void GenerateItem(int type) override;
    /// Assault, shotgun, sniper and SMG need their weapon owned; the others are always playable.
    static bool CanUsePlayBtn(ChallengeData::Type type);
    /// Closes the dialog and the briefing and stages the mission as challenge `type`.
    void StartChallenge(ChallengeData::Type type);
};

}  // namespace game
