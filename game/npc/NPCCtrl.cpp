/*
 * Keeps the state, its timer and the agent's destination that steer an NPC. Awake wires the alarm
 * message, Start halts the agent and copies scene references, and Update feeds the agent's speed
 * to the animation. Alarms and some waypoint touches go through the virtual ChangeState, so an
 * extension can apply the new state's movement. The front sight asks ExistCover before it reports
 * the player, and that answer rests on the player taken in Start.
 */
#include "game/npc/NPCCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/character/CharaAnim.h"
#include "game/character/CharaBody.h"
#include "game/combat/EquipWeapon.h"
#include "game/combat/ObjStatus.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/TransMethod.h"
#include "game/npc/WP.h"
#include "game/vehicle/VehicleBody.h"

namespace game {

void NPCCtrl::Awake() {
    CharaCtrl::Awake();
    if (!agent) {
        agent = GetComponent<engine::NavMeshAgent>();
    }
    engine::CheckRequired(*this, agent && objStatus && charaAnim,
                          "its NavMeshAgent, ObjStatus and CharaAnim");
    OnMessage("NoticedPlayer", [this](std::string_view) { NoticedPlayer(); });
}

void NPCCtrl::Start() {
    agent->SetEnabled(true);
    agent->SetStopped(true);
    agent->SetDestination(transform().position());
    initPos = transform().position();
    initRot = transform().rotation();
    if (objStatus->assetContainer) {
        const AssetContainer& container = *objStatus->assetContainer;
        controlSwitch = container.controlSwitch;
        stageManager = container.stageManager;
        // Without a container or its player, the reference stays as it was; if that is null,
        // ExistCover answers true and the front sight never reports a player.
        if (container.player) {
            player = container.player;
            playerEquipWeapon = container.player->GetComponent<EquipWeapon>();
        }
    }
    if (engine::Mathf::Approximately(patrolSpeed, 0.0f)) {
        patrolSpeed = engine::Random::Range(PATROL_SPEED_MIN, PATROL_SPEED_MAX);
    }
    if (objStatus->IsActObj()) {
        CleanAroundObstacle();
    }
}

void NPCCtrl::Update() {
    // Guards the division. At 1.5 m/s with a maximum of 3, the parameter is 1.5 / 3 * 2 = 1.
    if (runSpeed_max > 0.0f) {
        // The speed it moves at, not its top speed: a standing NPC stands still.
        charaAnim->SetSpeed(agent->velocity().magnitude() / runSpeed_max * setAnimSpeedFactor);
    }
    elapsedTime += engine::Time::deltaTime;
    if (isOnMoveAura && agent->isOnOffMeshLink()) {
        agent->CompleteOffMeshLink();
    }
}

// The timer restarts even when `next` equals the current state.
void NPCCtrl::ChangeState(State next) {
    elapsedTime = 0.0f;
    state = next;
}

bool NPCCtrl::CanCollideStageWP() {
    return false;
}

void NPCCtrl::SeeingPlayer() {}

void NPCCtrl::NoticedPlayer() {
    if (IsDead() || IsNoticePlayer()) {
        return;
    }
    // The state must change before the sphere goes out: a neighbour alarmed by it sends its own
    // sphere back, and IsNoticePlayer then ends the exchange here.
    ChangeState(State::Notice);
    TransMethod::EmitNoticeSphere(transform(), TransMethod::NOTICE_RADIUS);
}

// Passes the position as it is now; a target that moves later needs another call.
void NPCCtrl::SetMoveTarget(const engine::Transform& target) {
    agent->SetDestination(target.position());
}

bool NPCCtrl::IsDead() const {
    return !objStatus || objStatus->dead;
}

bool NPCCtrl::IsPlayerRiding() const {
    // The boarding switch is the authority once the scene has one; until then a car body in state
    // Player is the same fact.
    return VehicleBody::IsAnyDrivenByPlayer();
}

bool NPCCtrl::ExistCover() const {
    if (!player) {
        return true;
    }
    if (IsPlayerRiding()) {
        return false;
    }
    // Only the start is raised, while direction and length run from root to root. With the player
    // at (3, 0, 4) from the NPC, the ray travels 5 m along (0.6, 0, 0.8) and stays 1.3 m above the
    // NPC's root.
    const engine::Vector3 origin = transform().position() + engine::Vector3(0.0f, COVER_RAY_HEIGHT, 0.0f);
    const engine::Vector3 toPlayer = player->transform().position() - transform().position();
    const float distance = toPlayer.magnitude();
    // Both stand on one spot, so there is no direction to divide out and nothing can be in
    // between.
    if (distance <= 0.0f) {
        return false;
    }
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(origin, toPlayer / distance, distance, lm_General)) {
        if (hit.collider->GetComponentInParent<NPCCtrl>() == this) {
            continue;  // our own body
        }
        return !hit.collider->CompareTag("Player");
    }
    return false;
}

void NPCCtrl::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("MoveAura")) {
        isOnMoveAura = true;
    } else if (other.CompareTag(WP::CHARA_TAG) && CanCollideStageWP()) {
        TakeWaypoint(other.gameObject());
    }
}

void NPCCtrl::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag("MoveAura")) {
        isOnMoveAura = false;
    }
}

void NPCCtrl::TakeWaypoint(const engine::GameObject& wpObject) {
    const WP* wp = wpObject.GetComponentInParent<WP>();
    if (!wp || wp->nextWPs.empty()) {
        return;
    }
    if (objStatus->IsActObj()) {
        if (engine::Transform* next = wp->GetNextWP_Constant()) {
            SetMoveTarget(*next);
        }
        return;
    }
    if (engine::Transform* next = wp->GetNextWP_Random()) {
        SetMoveTarget(*next);
    }
    // The new destination is already set, so an extension's ChangeState has the last word on
    // movement. Mission NPCs returned above and never idle here.
    if (engine::Random::Range(0, WP_IDLE_ODDS) == 0) {
        ChangeState(State::Idle);
    }
}

void NPCCtrl::Inspect(engine::Inspector& out) const {
    out.Field("state", static_cast<int>(state));
    out.Field("elapsedTime", elapsedTime);
    out.Field("patrolSpeed", patrolSpeed);
    out.Field("noticeDur", noticeDur);
    out.Field("isOnMoveAura", isOnMoveAura);
}

}  // namespace game
