#pragma once
// DescImg: the briefing's view of the requestor: the figure stands at the start of the mission point
// where the mission will take place (chosen here, kept in TransData::missionPoint_current), turned
// to face back along it. Mission 9 shows its point through the special camera instead.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/mission/MD_Info.h"
#include "game/mission/MD_Requestor.h"

namespace game {

class MissionPointHolder;

class DescImg : public engine::Behaviour {
  public:
    /// Mission id that shows its point through the special camera.
    static constexpr int SPECIFIC_CAM_MISSION = 9;

    std::shared_ptr<const engine::Template> clientTemplate;
    engine::Ref<MissionPointHolder> mph;
    /// The requestor figure created for the briefing; none when closed.
    engine::Ref<engine::GameObject> clientHolder;
    engine::Ref<engine::GameObject> specificDescCam;
    /// The camera that frames the requestor, placed in front of the figure.
    engine::Ref<engine::GameObject> clientCam;
    /// Distance of clientCam in front of the requestor and its height, metres.
    float clientCamDistance = 3.2f;
    float clientCamHeight = 1.5f;
    int id = 0;
    std::shared_ptr<const MD_Info> md_info;

    /// Chooses the mission point and puts the requestor there (or the special camera for mission 9).
    void GenerateClient(int missionId, const MD_Requestor& md_requestor);
    /// For mission 9: the special camera at the first listed point's specCam; true. Else false.
    bool UseSpecificCam();
    /// Chooses the mission point from MD_Info::places, stores it and returns its start.
    engine::Transform& GetClientPos();
    void DestroyClient();

  protected:
    void Awake() override;

  private:
    void FrameClient(const engine::Transform& start);
};

}  // namespace game
