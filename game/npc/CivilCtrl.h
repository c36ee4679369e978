#pragma once
// CivilCtrl: the civilians' extension of the NPC state machine, on the civilian's root. A Walker
// wanders the waypoint network; a Clerk stands at its shop counter (ClerkPlace). Seeing the player
// aim or fight nearby, a shot within the notice sphere, a dead body in the ground sight or a hit
// freezes it with the surprise mark for noticeDur (1 to 2 s); then it runs away from the player for
// ESCAPE_TIME seconds, idles IDLE_TIME seconds and walks back to the network (a Walker) or to its
// counter (a Clerk).
//
// Posing out of view: the body of a walker or still figure that nothing has alarmed is not posed while
// no camera sees it (its animator culls): nothing of the game reads its bones then, and it moves as a
// whole with its root. A clerk, a named figure, a mission figure and an alarmed civilian (surprised,
// with the mark over its head, or fleeing with its hands raised) are always posed.

#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/npc/NPCCtrl.h"

namespace game {

class UIinChara;

class CivilCtrl : public NPCCtrl {
  public:
    enum class Type { Walker = 0, Clerk = 1 };

    /// Seconds of flight before the civilian calms down.
    static constexpr float ESCAPE_TIME = 30.0f;
    /// Seconds of standing after the flight (and after a waypoint stop) before patrolling again.
    static constexpr float IDLE_TIME = 3.0f;
    /// Range of the surprise after an alarm, seconds.
    static constexpr float NOTICE_DUR_MIN = 1.0f;
    static constexpr float NOTICE_DUR_MAX = 2.0f;
    /// Reach of the escape ray, metres.
    static constexpr float ESCAPE_RAY_LENGTH = 800.0f;

    /// A ray: origin and unit direction.
    struct Ray {
        engine::Vector3 origin;
        engine::Vector3 direction;
    };

    /// Set on the template (Walker) or by the clerk place (Clerk).
    Type type = Type::Walker;
    /// The name and speech label (set by the template).
    engine::Ref<UIinChara> uiInChara;
    /// The last escape ray.
    Ray ray;
    /// Layers the escape ray may stop at (set by the template).
    std::uint32_t lm_EscapeDir = 0;
    /// The last alarm came from seeing the player aim or fight (the carried item is dropped).
    bool seeToNoticed = false;

    /// Runs: the "Stand" trigger, hands up, the agent at runSpeed_max toward the first escape-layer
    /// surface on the line from the player through this civilian (the destination is kept when the
    /// line meets none).
    void StartEscape();
    /// Puts the civilian at initPos with initRot at once.
    void ReturnToInitPos_Start();

    /// Whether the body of a civilian of `kind` in `state` is posed out of view; `shown` tells a named
    /// or mission figure.
    static engine::AnimatorCullingMode CullingFor(Type kind, State state, bool shown);

    void ChangeState(State nextState) override;
    /// A Walker that is not escaping.
    bool CanCollideStageWP() override;
    /// Ignored while alarmed; the player aiming or in a melee move raises the wanted level by
    /// StarManager::VALUE_INCREASE_AMOUNT_NOTICE and alarms this civilian.
    void SeeingPlayer() override;
    /// Nothing when dead or alarmed. Drops the carried item when the alarm came from sight, hides the
    /// speech bubble, goes to Notice and, outside a mission, spreads the alarm to the notice sphere.
    void NoticedPlayer() override;

  protected:
    /// The NPC set-up; then a Walker patrols (a Clerk keeps the Still its place gave it).
    void Start() override;
    /// The NPC step; then Notice ends in Escape, Escape in Idle, Idle in PatrolWP.
    void Update() override;

  private:
    void EndEscape();
    /// Gives the body's animator the culling of the civilian's kind and state.
    void ApplyCulling();
};

}  // namespace game
