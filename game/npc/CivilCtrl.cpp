/*
 * Drives a civilian through patrol, a surprised halt, a flight from the player and a pause. Sight
 * passes through SeeingPlayer and NoticedPlayer to ChangeState, and the timers in Update carry it
 * on from Notice to Escape, Idle and PatrolWP. ChangeState runs the NPCCtrl step first, then sets
 * the animator's culling and the agent's speed and stop flag. Destinations come from StartEscape
 * and EndEscape and take effect once the agent is released.
 */
#include "game/npc/CivilCtrl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "game/character/CharaAnim.h"
#include "game/character/CharaBody.h"
#include "game/combat/EquipWeapon.h"
#include "game/combat/ObjStatus.h"
#include "game/foundation/TransMethod.h"
#include "game/mission/ActManager.h"
#include "game/npc/NPCItem.h"
#include "game/npc/NamedCtrl.h"
#include "game/ui/UIinChara.h"
#include "game/wanted/StarManager.h"
#include "game/world/StageManager.h"

namespace game {

using engine::Vector3;

// [SECTION] set-up and frames

void CivilCtrl::Start() {
    NPCCtrl::Start();
    if (type == Type::Walker) {
        ChangeState(State::PatrolWP);
    } else {
        // A Clerk makes no state change here, so its culling has to be set directly; for a Walker,
        // ChangeState does it.
        ApplyCulling();
    }
}

void CivilCtrl::Update() {
    NPCCtrl::Update();
    switch (state) {
        case State::Notice:
            if (elapsedTime > noticeDur) {
                ChangeState(State::Escape);
            }
            break;
        case State::Escape:
            if (elapsedTime > ESCAPE_TIME) {
                EndEscape();
            }
            break;
        case State::Idle:
            if (elapsedTime > IDLE_TIME) {
                // This serves a Clerk too: PatrolWP releases the agent stopped in Idle, so it can
                // walk to the destination that EndEscape gave it.
                ChangeState(State::PatrolWP);
            }
            break;
        default:
            break;
    }
}

void CivilCtrl::EndEscape() {
    if (charaBody) {
        charaBody->SetIKWeight(0.0f, 0.0f);
    }
    // Idle stops the agent before the new destination is set, so the civilian first stands for
    // IDLE_TIME and then walks there.
    ChangeState(State::Idle);
    if (type == Type::Clerk) {
        agent->SetDestination(initPos);
    } else {
        if (stageManager) {
            agent->SetDestination(stageManager->GetClosestWPpos(transform().position()));
        }
    }
}

// [SECTION] states

engine::AnimatorCullingMode CivilCtrl::CullingFor(Type kind, State state, bool shown) {
    // An unnamed Walker outside a mission gets CullUpdateTransforms in Idle; the same Walker in
    // Notice gets AlwaysAnimate, as does a Clerk in any state.
    const bool calm = state == State::Idle || state == State::PatrolWP || state == State::Still;
    return kind == Type::Walker && calm && !shown ? engine::AnimatorCullingMode::CullUpdateTransforms
                                                  : engine::AnimatorCullingMode::AlwaysAnimate;
}

void CivilCtrl::ApplyCulling() {
    engine::Animator* animator = charaAnim->anim.get();
    if (!animator) {
        return;  // a body template that failed (and said so) has none
    }
    const auto* named = GetComponent<NamedCtrl>();
    const bool shown = (named && named->namedParam) || objStatus->IsActObj();
    animator->cullingMode = CullingFor(type, state, shown);
}

void CivilCtrl::ChangeState(State nextState) {
    // The base call comes first because ApplyCulling reads the state member, not nextState.
    NPCCtrl::ChangeState(nextState);
    ApplyCulling();
    switch (nextState) {
        case State::Idle:
        case State::Still:
            agent->SetStopped(true);
            break;
        case State::PatrolWP:
            agent->speed = patrolSpeed;
            agent->SetStopped(false);
            break;
        case State::Escape:
            StartEscape();
            break;
        case State::Notice:
            agent->SetStopped(true);
            // Drawn afresh for each alarm; the mark and the timer in Update share the value, so
            // both last equally long.
            noticeDur = engine::Random::Range(NOTICE_DUR_MIN, NOTICE_DUR_MAX);
            if (charaBody) {
                charaBody->ShowExclamation(noticeDur);
            }
            break;
        default:
            break;
    }
}

void CivilCtrl::StartEscape() {
    charaAnim->SetAnim(CharaAnim::STAND);
    if (charaBody) {
        charaBody->ChangeIKState(CharaBody::IKState::Escape);
    }
    agent->speed = runSpeed_max;
    agent->SetStopped(false);
    if (!player) {
        return;
    }
    Vector3 from = player->transform().position();
    Vector3 away = transform().position() - from;
    // Dropping the heights keeps the flight direction level. With the player at (0, 1, 0) and the
    // civilian at (3, 1, 4), away is (3, 0, 4) and the ray direction (0.6, 0, 0.8).
    from.y = 0.0f;
    away.y = 0.0f;
    ray = Ray{from, away.normalized()};
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray.origin, ray.direction, hit, ESCAPE_RAY_LENGTH, lm_EscapeDir)) {
        agent->SetDestination(hit.point);
    }
}

void CivilCtrl::ReturnToInitPos_Start() {
    // After a successful warp the destination is moved to the same spot, so the agent does not
    // walk off to an older one. If the warp fails, the transform is placed directly.
    if (agent->Warp(initPos)) {
        agent->SetDestination(initPos);
    } else {
        transform().SetPosition(initPos);
    }
    transform().SetRotation(initRot);
}

// [SECTION] senses

bool CivilCtrl::CanCollideStageWP() {
    return type == Type::Walker && state != State::Escape;
}

void CivilCtrl::SeeingPlayer() {
    NPCCtrl::SeeingPlayer();
    if (IsNoticePlayer() || !playerEquipWeapon) {
        return;
    }
    if (!playerEquipWeapon->aiming && !playerEquipWeapon->meleeAttacking) {
        return;
    }
    objStatus->ChangeStarValue(StarManager::VALUE_INCREASE_AMOUNT_NOTICE);
    // Must be set before the call below, which reads and clears it to decide whether the carried
    // item is dropped.
    seeToNoticed = true;
    NoticedPlayer();
}

void CivilCtrl::NoticedPlayer() {
    if (objStatus->dead || IsNoticePlayer()) {
        return;
    }
    if (seeToNoticed) {
        if (auto* item = GetComponent<NPCItem>()) {
            item->Release();
        }
        seeToNoticed = false;
    }
    if (uiInChara) {
        uiInChara->HideSerif();
    }
    // Notice is entered before the alarm spreads, so the guard at the top ends a repeated call on
    // this civilian.
    ChangeState(State::Notice);
    if (!ActManager::IsOnAct()) {
        TransMethod::EmitNoticeSphere(transform(), TransMethod::NOTICE_RADIUS);
    }
}

}  // namespace game
