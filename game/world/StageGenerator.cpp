#include "game/world/StageGenerator.h"

#include "engine/core/GameObject.h"
#include "game/foundation/TransData.h"
#include "game/player/PlayerController.h"

namespace game {

void StageGenerator::TempSavePlayerPos() {
    TempSavePlayerPos_SpecificPlace(player->position());
}

void StageGenerator::TempSavePlayerPos_SpecificPlace(const engine::Vector3& target) {
    TransData::fixedInitPos_Player = target;
    TransData::fixedInitRot_Player = player->rotation();
    TransData::fixedInitRot_Cam = camParent->rotation();
}

void StageGenerator::SetPlayerInitPos() {
    if (!TransData::isFixedPlayerInitPos) {
        return;
    }
    WarpPlayer(TransData::fixedInitPos_Player);
    player->SetRotation(TransData::fixedInitRot_Player);
    camParent->SetPosition(player->position());
    camParent->SetRotation(TransData::fixedInitRot_Cam);
    TransData::isFixedPlayerInitPos = false;
}

void StageGenerator::WarpPlayer(const engine::Vector3& pos) {
    if (auto* controller = player->gameObject().GetComponent<PlayerController>()) {
        controller->Warp(pos);
    } else {
        player->SetPosition(pos);
    }
}

}  // namespace game
