/*
 * Sets up the briefing picture for one mission, either a posed requestor figure with its own
 * camera or the special camera alone. GenerateClient first clears what the previous briefing left,
 * then takes one of the two branches. Both branches store the chosen point in
 * TransData::missionPoint_current, and both read the md_info loaded at the start.
 */
#include "game/mission/DescImg.h"

#include "engine/core/Assert.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Runtime.h"
#include "game/character/CharaAnim.h"
#include "game/character/TempAppearParam.h"
#include "game/foundation/TransData.h"
#include "game/foundation/TransMethod.h"
#include "game/mission/MissionPointHolder.h"

namespace game {

void DescImg::Awake() {
    engine::CheckRequired(*this, clientTemplate && mph && specificDescCam && clientCam,
                          "the requestor template, the mission points and both briefing cameras");
}

void DescImg::GenerateClient(int missionId, const MD_Requestor& md_requestor) {
    id = missionId;
    // Must precede UseSpecificCam and GetClientPos, which take the places from this record and not
    // from a parameter.
    md_info = TransMethod::GetMDInfo(id);
    ENGINE_ASSERT(md_info, "DescImg: a mission without its MD_Info record");
    specificDescCam->SetActive(false);
    // Also switches clientCam off, so with the line above neither camera stays on from an earlier
    // briefing.
    DestroyClient();
    if (UseSpecificCam()) {
        return;
    }
    // Set before Instantiate, so the requestor's appearance values are in place when the figure is
    // created.
    TempAppearParam::Set(md_requestor.body, md_requestor.figure, md_requestor.sex, -1);
    engine::Transform& start = GetClientPos();
    engine::GameObject& figure = engine::Instantiate(*clientTemplate, &start);
    clientHolder = figure;
    figure.transform().Rotate({0.0f, 180.0f, 0.0f});
    FrameClient(start);
    if (!md_requestor.motion.empty()) {
        if (auto* anim = figure.GetComponentInChildren<CharaAnim>()) {
            anim->SetAnim(md_requestor.motion);
        }
    }
}

bool DescImg::UseSpecificCam() {
    if (id != SPECIFIC_CAM_MISSION) {
        return false;
    }
    specificDescCam->SetActive(true);
    // The first entry goes to At as it stands, without ChoosePlace, so this mission's list has to
    // begin with a real point index.
    TransData::missionPoint_current = md_info->places.front();
    const engine::Transform& pose = *mph->At(TransData::missionPoint_current).specCam;
    specificDescCam->transform().SetPosition(pose.position());
    specificDescCam->transform().SetRotation(pose.rotation());
    return true;
}

engine::Transform& DescImg::GetClientPos() {
    TransData::missionPoint_current = mph->ChoosePlace(md_info->places);
    return *mph->At(TransData::missionPoint_current).start;
}

void DescImg::FrameClient(const engine::Transform& start) {
    // The figure faces back along the start, so the camera stands behind the start point.
    const engine::Vector3 head = start.position() + engine::Vector3(0.0f, clientCamHeight, 0.0f);
    // With the start at the origin and forward (0, 0, 1), the camera stands at (0, 1.5, -3.2) and
    // looks at (0, 1.3, 0), slightly downwards.
    clientCam->transform().SetPosition(head - start.forward() * clientCamDistance);
    clientCam->transform().LookAt(head - engine::Vector3(0.0f, 0.2f, 0.0f));
    clientCam->SetActive(true);
}

void DescImg::DestroyClient() {
    clientCam->SetActive(false);
    if (clientHolder) {
        engine::Destroy(*clientHolder);
        // Clearing the reference makes a repeated call harmless and marks the briefing as having
        // no figure.
        clientHolder = nullptr;
    }
}

}  // namespace game
