#pragma once
// The people of the city: the civilian template "NPC/Civil" and the fighter template "NPC/Fighter",
// with their values from the data asset "Tunables/Npc".
//
//   Civil (tag "NPC")        CapsuleCollider, kinematic Rigidbody, NavMeshAgent, CharaSetter (Civil),
//   |                        CharaAnim, AudioSource, CharaSE, NPCStatus, CivilCtrl (Walker), NPCItem,
//   |                        NamedCtrl
//   +- SightFront            box trigger ahead of the figure (SightColFront)
//   +- SightBottom           low sphere trigger around the feet (SightColBottom)
//   +- UIinChara             world-space label (inactive until a named figure is activated)
//   |  +- Name, SerifBg (inactive) +- Serif
//   +- TalkCol               the talk volume (tag "TalkCol", inactive until activated)
//   +- CharaBody_*           built by CharaSetter when the figure wakes
//
//   Fighter (tag "NPC")      CapsuleCollider, kinematic Rigidbody, NavMeshAgent, CharaSetter (Fighter,
//   |                        with an aim point), CharaAnim, AudioSource, CharaSE, EquipWeapon,
//   |                        AttackCtrlFighter, FighterStatus (drop "Drops/DropHolder"), FighterCtrl,
//   |                        InitFighter
//   +- SightFront, SightBottom, CharaBody_*
//
// The escape ray of civilians stops at the layer ESCAPE_LAYER, which the city's buildings and outer
// walls are put on (CityStillPeople). The figures (root and body, the head volume excepted) are on
// PEOPLE_LAYER, which meets everything the default layer meets but the heads: no head volume is
// tested against the bodies of the crowd around it. The sight volumes meet only the layers of what
// they look for: the player's, the driving rig's and the ragdolls'.

#include <string>
#include <vector>

#include "engine/core/JsonReader.h"
#include "engine/math/Vector3.h"

namespace game {

class AssetContainer;

/// Layer of the surfaces fleeing civilians run to, and its name.
inline constexpr int ESCAPE_LAYER = 13;
inline constexpr const char* ESCAPE_LAYER_NAME = "EscapeDir";
/// Layer of the people's figures, and its name.
inline constexpr int PEOPLE_LAYER = 21;
inline constexpr const char* PEOPLE_LAYER_NAME = "People";

inline constexpr const char* CIVIL_TEMPLATE = "NPC/Civil";
inline constexpr const char* FIGHTER_TEMPLATE = "NPC/Fighter";

/// The values of "Tunables/Npc". Speeds in m/s, lengths in metres, angles in degrees.
struct NpcTunables {
    /// One kind of figure (civilian or fighter).
    struct Kind {
        float walkSpeed_min = 0.5f;  ///< > 0; lower bound of wandering
        float runSpeed_max = 3.2f;   ///< > 0; flight speed and the animation reference
        float noticeDur = 1.0f;      ///< > 0; fighters' surprise (civilians draw theirs)
        void Read(const engine::JsonReader& r);
    };
    Kind civil;
    Kind fighter;
    /// Capsule of the figure (height > 2 × radius > 0).
    float capsuleRadius = 0.3f;
    float capsuleHeight = 1.75f;
    /// Agent settings (radius > 0 and at most the navmesh's agent limit).
    float agentRadius = 0.35f;
    float agentAcceleration = 8.0f;
    float agentAngularSpeed = 360.0f;
    float agentStoppingDistance = 0.0f;  ///< >= 0; small, or posts and wander points are never reached
    /// The front sight box (centre relative to the feet, in the figure's axes; size).
    engine::Vector3 frontSightCenter{0.0f, 1.0f, 6.0f};
    engine::Vector3 frontSightSize{7.0f, 2.5f, 12.0f};
    /// The ground sight sphere.
    engine::Vector3 bottomSightCenter{0.0f, 0.3f, 0.0f};
    float bottomSightRadius = 1.5f;
    /// Radius of the talk volume of named figures.
    float talkRadius = 1.5f;
    /// Height of the name label above the feet.
    float labelHeight = 2.1f;
    /// The enemy parameter records ("ParamEnemy/" + name) the street fighters draw from.
    std::vector<std::string> fighterParams;

    void Read(const engine::JsonReader& r);
};

/// Registers "NPC/Civil" and "NPC/Fighter" (and the layers they use). Called once per program by
/// RegisterContent or the Play scene; calling it again is harmless.
void RegisterNpcTemplates();

/// Fills the container's civilian and fighter templates and its street-fighter parameters. Call
/// before the first figure is made (the folder of the stage's people comes with the waypoints).
void SetUpNpcContainer(AssetContainer& container);

}  // namespace game
