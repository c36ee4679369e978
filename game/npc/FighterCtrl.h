#pragma once
// FighterCtrl: the fighters' extension of the NPC state machine, on the fighter's root beside its
// AttackCtrlFighter, FighterStatus and InitFighter. A Walker walks the waypoint network among the
// civilians and turns hostile only when it sees the player aim or fight (or is drawn in by gunfire
// or a hit); a Chaser or Defender wanders near its post and attacks on sight. Attacking, it chases
// the player, stops at chaseDistance_stop to shoot, chases again past chaseDistance_start or when
// its line is blocked, and shoots at an interval while the player is within shootRange. A Defender
// never goes more than DEFENDER_REACH from its post. No fighter notices anything before mission 0
// is cleared.
//
// Frame order: the NPC step, then game over, then the state's step (below). All distances are
// horizontal, in metres.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/npc/NPCCtrl.h"

namespace game {

class AttackCtrlFighter;

class FighterCtrl : public NPCCtrl {
  public:
    enum class Type { Walker = 0, Chaser = 1, Defender = 2 };

    /// Radius of the wandering around centerPos, metres.
    static constexpr float RANGE_RANDOM_PATROL = 4.0f;
    /// Upper bound of the wandering speed (the lower is walkSpeed_min), m/s.
    static constexpr float PATROL_RANDOM_SPEED_MAX = 0.8f;
    /// A wander destination within this distance counts as reached.
    static constexpr float PATROL_RANDOM_ARRIVE = 0.2f;
    /// Height above the feet of the ray that checks a wander destination.
    static constexpr float PATROL_RAY_HEIGHT = 0.5f;
    /// A Walker that is not a mission fighter gives up farther than this while chasing.
    static constexpr float GIVE_UP_DISTANCE = 80.0f;
    /// A wanted-level fighter farther than this while chasing is removed.
    static constexpr float STAR_REMOVE_DISTANCE = 180.0f;
    /// How far a Defender advances from its post, and how close to its stop point counts as there.
    static constexpr float DEFENDER_REACH = 4.0f;
    static constexpr float DEFENDER_ARRIVE = 0.1f;
    /// Seconds a Defender stands in the open before it advances again.
    static constexpr float DEFENDER_STILL_TIME = 5.0f;
    /// While chasing, shots come at this multiple of the interval.
    static constexpr float CHASE_INTERVAL_FACTOR = 1.5f;
    /// The current interval is drawn between these multiples of attackInterval_base.
    static constexpr float INTERVAL_MIN_FACTOR = 0.8f;
    static constexpr float INTERVAL_MAX_FACTOR = 1.3f;
    /// The first shot after noticing comes this much earlier than the base interval, seconds.
    static constexpr float FIRST_SHOT_EARLY = 0.5f;
    /// Chase distances: wanted-level fighters, assault-rifle holders, everyone else.
    static constexpr float STAR_STOP = 11.0f;
    static constexpr float STAR_START = 20.0f;
    static constexpr float ASSAULT_STOP_MIN = 10.0f;
    static constexpr float ASSAULT_STOP_MAX = 12.0f;
    static constexpr float STOP_MIN = 6.0f;
    static constexpr float STOP_MAX = 8.0f;
    static constexpr float START_DEFAULT = 14.0f;
    /// Range of the sideways chase offset, metres.
    static constexpr float CHASE_OFFSET_MIN = -1.0f;
    static constexpr float CHASE_OFFSET_MAX = 3.0f;
    /// Seconds after StopInStarMode before the fighter is removed.
    static constexpr float STAR_STOP_DESTROY_DELAY = 5.0f;

    /// Set by InitFighter::Init.
    Type type = Type::Walker;
    /// The post: the position at set-up, and where it stood when it last gave up a fight.
    engine::Vector3 centerPos;
    /// The current wander destination.
    engine::Vector3 patrolRandomDest;
    /// Set by the creator: attack as soon as the weapon is ready.
    bool initNotice = false;
    /// Agent speed while chasing, m/s (from the parameters).
    float chaseSpeed = 2.5f;
    /// Mean seconds between shots (from the parameters), and the current interval.
    float attackInterval_base = 2.0f;
    float attackInterval_random = 2.0f;
    /// Set by the template.
    engine::Ref<AttackCtrlFighter> attackCtrlFighter;
    /// Closer than this the fighter stops to shoot; farther than chaseDistance_start a standing
    /// fighter chases again.
    float chaseDistance_stop = 7.0f;
    float chaseDistance_start = START_DEFAULT;
    /// The shot timer carried across a switch between the two attack states.
    float attackingTempTime = 0.0f;
    /// Sideways offset of the chase target along the player's right axis (drawn at set-up).
    float chasePosOffset = 0.0f;
    /// Where a Defender goes when it advances.
    engine::Vector3 defenderStopPoint;
    /// A Defender's seconds standing since it last advanced.
    float elapsedTime_defenderAttackStill = 0.0f;
    /// Farther than this the fighter does not shoot; 0 is unlimited.
    float shootRange = 0.0f;
    /// Never becomes alarmed (set by the creator, or when released by the wanted level).
    bool neverNotice = false;

    /// Enters the fight: a radar marker and the sign (unless a mission fighter), aims, schedules the
    /// first shot, draws the interval and chases.
    void FromNoticeToAttack();
    /// Leaves the fight (only while alarmed): ends serial fire, lowers the weapon, makes the current
    /// position its post and idles; a Walker heads back to the closest waypoint; a fighter that is not
    /// a mission fighter loses its sign and marker.
    void ReturnIdle();
    /// ReturnIdle for good: never notices again and is removed STAR_STOP_DESTROY_DELAY later.
    void StopInStarMode();
    /// Picks a wander destination within RANGE_RANDOM_PATROL of centerPos (pulled in to the first
    /// wall on the way) and sends the agent there.
    void ChooseRandomDestination();
    /// The Defender's stop point: DEFENDER_REACH from centerPos toward the player.
    void ChooseDefenderStopPoint();

    void ChangeState(State nextState) override;
    /// A Walker in Idle or PatrolWP.
    bool CanCollideStageWP() override;
    /// Ignored while alarmed. A Walker reacts only when the player aims or is in a melee move (and
    /// raises the wanted level by StarManager::VALUE_INCREASE_AMOUNT_NOTICE); Chasers and Defenders on sight.
    void SeeingPlayer() override;
    /// The NPC alarm, but only once mission 0 is cleared, outside a game over and without
    /// neverNotice.
    void NoticedPlayer() override;

  protected:
    /// Wires the equip routine to the initNotice attack.
    void Awake() override;
    /// The NPC set-up; then the post, the chase distances, the offset, the shooting range; a Walker
    /// patrols, the others idle.
    void Start() override;
    /// The NPC step; then the state's step.
    void Update() override;

  private:
    void UpdateIdle();
    void UpdatePatrolRandom();
    void UpdateAttackChase();
    void UpdateAttackStill();
    void SwitchAttackState(State next);
    void ShootWithInterval(float interval);
    void DrawInterval();
    float PlayerDistance() const;
    engine::Vector3 PlayerPos() const;
    void SetDestination(const engine::Vector3& target);
    void ResumeAt(float speed);
    void Stop();
};

}  // namespace game
