#pragma once
// WP_Chara: a waypoint of the pedestrians' network (trigger tagged WP::CHARA_TAG). When the scene
// creates it, it may populate the city around itself: the first STAGE_NPC_COUNT character
// waypoints to wake (TransData) each make one or two civilians, or one or two street fighters.
//
// count_used_NPC_WPs counts the waypoints that populated during the current load. Every waypoint's
// set-up (Start) runs after all waypoints of the same scene build woke, so the first Start puts it
// back to 0 for the next load.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/npc/WP.h"

namespace engine {
class GameObject;
}

namespace game {

class WP_Chara : public WP {
  public:
    enum class NPCType { Civil = 0, Fighter = 1 };

    /// Sideways offsets (along the waypoint's right axis, metres) of generated civilians and of a
    /// pair of fighters.
    static constexpr float CIVIL_OFFSET = 0.7f;
    static constexpr float FIGHTER_PAIR_OFFSET = 1.0f;

    /// Waypoints that have populated during this load (class-wide; reset per runtime).
    static int count_used_NPC_WPs;

    /// Parent of the generated NPCs (taken from the asset container).
    engine::Ref<engine::Transform> folder_stageNPC;
    /// Waypoint speed given to every NPC generated here (m/s).
    float patrolSpeedOfNPChere = 0.0f;

    /// A civilian or fighter from the container's template at this waypoint (identity rotation),
    /// under folder_stageNPC, with patrolSpeedOfNPChere. Null when the container has no template.
    engine::GameObject* GenerateNPC(NPCType type);
    /// GenerateNPC(Fighter), InitFighter, then moved by `offset`.
    engine::GameObject* GenerateFighter(const engine::Vector3& offset);
    /// Applies one of the container's fighterParams, chosen uniformly, with the type Walker.
    void InitFighter(engine::GameObject& fighter);

    /// Every active character waypoint of the scene, in creation order.
    static std::vector<WP_Chara*> All();

  protected:
    /// Population (see the file comment).
    void Awake() override;
    /// Resets count_used_NPC_WPs once this load's waypoints have all woken.
    void Start() override;

  private:
    void Populate();
    void GenerateCivilians();
    void GenerateFighters();
    /// Moves a generated NPC (its agent too) by `offset`.
    static void MoveBy(engine::GameObject& npc, const engine::Vector3& offset);
};

}  // namespace game
