#pragma once
// StageGenerator: brings the play stage up on every load of the play scene. One per play scene.
//
// Set-up clears TransData::isGameOver. Enabling, in order: the stage fades in (transitScreen); the
// player stands at a saved place (SetPlayerInitPos); the stored weapon is selected; after a game over
// outside a mission the player wakes at the hospital with the medical cost shown and the clock at
// 08:00; every character waypoint goes to the stage manager's list; a retried mission starts. Start:
// the waypoint population count starts again from 0 and the wild items are scattered.
//
// The save of the player's place (TempSavePlayerPos, _SpecificPlace) is what a scene change hands to
// the next load: the callers set TransData::isFixedPlayerInitPos themselves before leaving.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

class StageManager;

class StageGenerator : public engine::Behaviour {
  public:
    engine::Ref<StageManager> stageManager;
    /// The player's figure and its camera rig root (set by the scene; required).
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Transform> camParent;

    /// Copies the player's position and rotation and the rig's rotation into TransData.
    void TempSavePlayerPos();
    /// As TempSavePlayerPos with `target` in place of the player's position.
    void TempSavePlayerPos_SpecificPlace(const engine::Vector3& target);
    /// With TransData::isFixedPlayerInitPos: warps the player to the saved place, turns it and the rig
    /// as saved, puts the rig at the player and clears the flag. Without it the player keeps the
    /// scene's placement.
    void SetPlayerInitPos();

  private:
    /// Puts the player at `pos` through its controller's warp (capsule off around the move).
    void WarpPlayer(const engine::Vector3& pos);
};

}  // namespace game
