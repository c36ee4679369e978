/*
 * Defines the shared fields and registers Reset with the engine. The initial values stand twice,
 * in the definitions and in Reset, and the two must stay equal.
 */
#include "game/foundation/TransData.h"

#include "engine/core/StaticReset.h"

namespace game {

bool TransData::isGameOver = false;
bool TransData::isFixedPlayerInitPos = false;
engine::Vector3 TransData::fixedInitPos_Player{};
engine::Quaternion TransData::fixedInitRot_Player{};  // identity
engine::Quaternion TransData::fixedInitRot_Cam{};
// The empty value is -1 because 0 is a real mission id.
int TransData::retryID = -1;
int TransData::fixedMedicalCost = 20;
int TransData::realMedicalCost = 0;
bool TransData::nonActGameOver = false;
int TransData::STAGE_NPC_COUNT = 14;
int TransData::missionPoint_current = 0;
bool TransData::fromHomeToPlay = false;

namespace {
const engine::StaticReset resetTransData([] { TransData::Reset(); });
}  // namespace

void TransData::Reset() {
    // A field added to the struct needs a line here too, or its value carries over into the next
    // runtime.
    isGameOver = false;
    isFixedPlayerInitPos = false;
    fixedInitPos_Player = engine::Vector3{};
    fixedInitRot_Player = engine::Quaternion{};
    fixedInitRot_Cam = engine::Quaternion{};
    retryID = -1;
    fixedMedicalCost = 20;
    realMedicalCost = 0;
    nonActGameOver = false;
    STAGE_NPC_COUNT = 14;
    missionPoint_current = 0;
    fromHomeToPlay = false;
}

}  // namespace game
