#pragma once
// SightColBottom: the ground-level sense of an NPC: a dead body (a collider tagged "Ragdoll")
// entering the volume alarms a calm NPC.

#include "game/npc/SightCol.h"

namespace game {

class SightColBottom : public SightCol {
  protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
