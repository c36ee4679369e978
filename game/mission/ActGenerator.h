#pragma once
// ActGenerator: stages a mission at the chosen mission point (TransData::missionPoint_current): the
// player is moved to its start, the targets, fighters and scenery of the mission's MD_Act are
// created and marked as the mission's, and ActManager starts the run. Everything it created is
// remembered, so the next staging removes what is left of the previous one. One per play scene, on
// the mission controller beside ActManager.
//
// Called by the briefing's start button (normal mode), a weapon challenge (challenge mode) and the
// stage bring-up after a retry; the caller sets ActManager::mode first.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/mission/MD_Act.h"
#include "game/mission/Mission.h"

namespace game {

class BGMManager;
class CamParent;
class ControlSwitch;
class MissionPointHolder;
class ObjStatus;
class PlayerController;
class RecoverBtn;

class ActGenerator : public Mission {
  public:
    /// The mission's live targets; a target leaves when it reports its flag.
    std::vector<engine::Ref<engine::GameObject>> navTarget_Objs;
    /// What else the mission leaves in the world: scenery, destroyed things, ragdolls of its figures.
    std::vector<engine::Ref<engine::GameObject>> other_Objs;
    /// The player's root and controller.
    engine::Ref<engine::Transform> player;
    engine::Ref<PlayerController> playerCC;
    /// The HUD line showing the mission goal.
    engine::Ref<engine::Text> goalTxt;
    /// The on-foot camera rig.
    engine::Ref<CamParent> playerCamParent;
    /// The figure created for every MPP_Fighter.
    std::shared_ptr<const engine::Template> fighterTemplate;
    /// Parent of the mission markers; emptied at a clear.
    engine::Ref<engine::GameObject> actMarkerHolder;
    /// Id of the mission being staged.
    int id = 0;
    engine::Ref<MissionPointHolder> mpHolder;
    /// Walking and driving; a mission started from a car gets the player out first.
    engine::Ref<ControlSwitch> controlSwitch;
    /// Asked for the music of the staged mission.
    engine::Ref<BGMManager> bgmManager;
    /// The life-recovery offer, withdrawn when a mission is staged.
    engine::Ref<RecoverBtn> recoverBtn;
    /// The record of the mission being staged.
    std::shared_ptr<const MD_Act> md_act;

    /// Stages mission `id` at the current mission point.
    void GenerateAct(int id);
    /// Adds 1 to "Mission/M<id>?tag=PlayCount".
    void IncrementPlayCount() const;
    /// Destroys every object of the previous staging and empties both lists.
    void DeleteAllActObjs();
    /// Creates the mission's targets and scenery from md_act.
    void GenerateObjs();
    /// Places one created object for its placement record.
    void SetObjPos(engine::GameObject& obj, const MPP& mpp) const;
    /// The object is the mission's: origin Act, reporting to this controller's ActManager.
    void SetGeneralStatus(ObjStatus& objStatus) const;
    /// A target that reported its flag leaves navTarget_Objs; a destroyed thing's remains stay in
    /// other_Objs until the next staging.
    void UpdateNavTarget(engine::GameObject& obj);
    /// A ragdoll of a mission figure, removed at the next staging.
    void AddOtherObj(engine::GameObject& obj) { other_Objs.emplace_back(obj); }

    void Inspect(engine::Inspector& out) const override;

  protected:
    void Awake() override;

  private:
    engine::GameObject& GenerateThing(const MPP_Thing& mpp);
    void GenerateFighter(const MPP_Fighter& mpp);
    void PlacePlayer(const engine::Transform& start);
    /// The mission point of this run.
    class MP& CurrentPoint() const;
};

}  // namespace game
