#pragma once
// NPCCtrl: the state machine every civilian and fighter runs on its navigation agent, on the NPC's
// root (beside its NPCStatus). CivilCtrl and FighterCtrl extend it; this base holds the shared
// states, the set-up, the per-frame bookkeeping, the waypoint redirection and the senses' shared
// answers (the alarm, the cover test).
//
// Virtual operations, in slot order: the set-up step (Start), the per-frame step (Update),
// ChangeState, CanCollideStageWP, SeeingPlayer, NoticedPlayer. An extension runs the base first.
//
// The alarm reaches an NPC by the message "NoticedPlayer" (sent to objects tagged "NPC" by
// TransMethod::EmitNoticeSphere): the collider tagged "NPC" belongs on the root, beside this
// controller. The root also carries the rigid body (kinematic) that makes the waypoint triggers
// report to it; its sight volumes stay on SightCol::SIGHT_LAYER so they never do.

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/character/CharaCtrl.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace game {

class ControlSwitch;
class StageManager;

class NPCCtrl : public CharaCtrl {
  public:
    /// The values are stable (scene data and tests use them).
    enum class State {
        Idle = 0,          ///< standing; after IDLE_DURATION the kind starts patrolling
        PatrolWP = 1,      ///< walking the waypoint network at patrolSpeed
        PatrolRandom = 2,  ///< fighters: wandering near their centre
        Escape = 3,        ///< civilians: running away
        Notice = 4,        ///< standing with the surprise mark for noticeDur
        AttackChase = 5,   ///< fighters: closing in and shooting
        AttackStill = 6,   ///< fighters: standing and shooting
        Still = 7,         ///< stationary figure (seated, lying, posing, clerk)
    };

    /// The animation speed parameter is the agent's current speed (its velocity's length) /
    /// runSpeed_max times this (2 at full run, 0 standing).
    static constexpr float setAnimSpeedFactor = 2.0f;
    /// Seconds an NPC stands in Idle before its kind sends it patrolling.
    static constexpr float IDLE_DURATION = 3.0f;
    /// Bounds of the patrol speed drawn when the creator left it at 0 (metres per second).
    static constexpr float PATROL_SPEED_MIN = 0.6f;
    static constexpr float PATROL_SPEED_MAX = 1.1f;
    /// Height above the NPC's feet from which the cover ray starts, metres.
    static constexpr float COVER_RAY_HEIGHT = 1.3f;
    /// One waypoint in this many sends a free walker Idle (a draw from 0 to WP_IDLE_ODDS - 1 gives 0).
    static constexpr int WP_IDLE_ODDS = 4;

    State state = State::Idle;
    /// The NPC's agent; found on the object at set-up when the template left it unset (required).
    engine::Ref<engine::NavMeshAgent> agent;
    /// Inside a trigger volume tagged "MoveAura": off-mesh links are taken at once.
    bool isOnMoveAura = false;
    /// Pose at set-up.
    engine::Vector3 initPos;
    engine::Quaternion initRot;
    /// Seconds since the last ChangeState (fighters also time their shots with it).
    float elapsedTime = 0.0f;
    /// Lower bound of the wandering speed, and the escape speed / animation reference (m/s; set by
    /// the template).
    float walkSpeed_min = 0.5f;
    float runSpeed_max = 3.0f;
    /// Waypoint walking speed (m/s); set by the creator, else drawn at set-up.
    float patrolSpeed = 0.0f;
    /// Seconds spent in Notice.
    float noticeDur = 1.0f;
    /// Tells whether the player drives (taken from the asset container at set-up; may be none).
    engine::Ref<ControlSwitch> controlSwitch;
    /// Nearest-waypoint lookups (taken from the asset container at set-up; may be none).
    engine::Ref<StageManager> stageManager;

    /// True for Escape, Notice, AttackChase and AttackStill.
    static bool IsAlarmed(State s) { return s >= State::Escape && s <= State::AttackStill; }

    /// Base: elapsedTime = 0 and state = next. Extensions then apply the state's movement.
    virtual void ChangeState(State next);
    /// Whether a waypoint trigger may redirect this NPC now; the base answers false.
    virtual bool CanCollideStageWP();
    /// The front sight sees the player this frame; the base does nothing.
    virtual void SeeingPlayer();
    /// Something alarmed this NPC: nothing when dead or already alarmed; otherwise Notice, then the
    /// notice sphere around this NPC (which alarms its neighbours synchronously).
    virtual void NoticedPlayer();

    /// The agent heads for `target`'s position.
    void SetMoveTarget(const engine::Transform& target);
    /// True when alarmed (state 3 to 6).
    bool IsNoticePlayer() const { return IsAlarmed(state); }
    /// Whether something stands between this NPC and the player: true without a player, false while
    /// the player drives, else a ray from COVER_RAY_HEIGHT above the NPC toward the player (on
    /// lm_General, over the horizontal-and-vertical distance between them) that hits anything not
    /// tagged "Player" first. The NPC's own colliders never count.
    bool ExistCover() const;
    /// True while the player drives a car.
    bool IsPlayerRiding() const;
    /// The NPC's status is dead (or it has none).
    bool IsDead() const;

    void Inspect(engine::Inspector& out) const override;

  protected:
    /// Registers the "NoticedPlayer" message.
    void Awake() override;
    /// The set-up step: agent stopped at its own position, initial pose, scene references, the
    /// patrol speed draw, obstacle clearing for mission NPCs.
    void Start() override;
    /// The per-frame step: animation speed, elapsedTime, off-mesh links inside a move aura.
    void Update() override;
    /// Waypoint redirection and the move-aura flag.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Takes the waypoint `wpObject` carries: the constant successor for mission NPCs, else a
    /// random one and, one time in WP_IDLE_ODDS, Idle.
    void TakeWaypoint(const engine::GameObject& wpObject);
};

}  // namespace game
