/*
 * Runs a fighter's wandering, its alarm and its fight with the player. An alarm leads through
 * Notice, or straight from the equip callback, to FromNoticeToAttack, after which Update
 * alternates between AttackChase and AttackStill until ReturnIdle ends the fight. Both attack
 * states share one shot timer, elapsedTime, which SwitchAttackState carries over in
 * attackingTempTime. Start derives the distances and the range from the equipped weapon, so the
 * weapon id has to be in place before it runs.
 */
#include "game/npc/FighterCtrl.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "game/character/CharaBody.h"
#include "game/combat/AttackCtrlFighter.h"
#include "game/combat/EquipWeapon.h"
#include "game/combat/ObjStatus.h"
#include "game/combat/WeaponId.h"
#include "game/foundation/TransData.h"
#include "game/foundation/TransMethod.h"
#include "game/wanted/StarManager.h"
#include "game/world/StageManager.h"

namespace game {

using engine::Vector3;

// [SECTION] set-up and frames

void FighterCtrl::Awake() {
    NPCCtrl::Awake();
    if (!attackCtrlFighter) {
        attackCtrlFighter = GetComponent<AttackCtrlFighter>();
    }
    // The fighting methods use attackCtrlFighter without a null check, so it is required here.
    engine::CheckRequired(*this, attackCtrlFighter != nullptr, "its AttackCtrlFighter");
    if (auto* weapon = GetComponent<EquipWeapon>()) {
        // With initNotice set, equipping leads straight into the attack and skips the Notice
        // pause.
        weapon->onFighterEquipped = [this] {
            if (initNotice) {
                FromNoticeToAttack();
            }
        };
    }
}

void FighterCtrl::Start() {
    NPCCtrl::Start();
    centerPos = transform().position();
    const auto* weapon = GetComponent<EquipWeapon>();
    const int weaponId = weapon ? weapon->equipingId : WeaponId::BareHands;
    if (objStatus->IsStarObj()) {
        // Each stop distance lies below its start distance: 11 against 20, at most 12 against 14,
        // at most 8 against 14. The gap keeps a fighter near one limit from switching back and
        // forth every frame.
        chaseDistance_stop = STAR_STOP;
        chaseDistance_start = STAR_START;
    } else {
        chaseDistance_stop = weaponId == WeaponId::Assault
                                 ? engine::Random::Range(ASSAULT_STOP_MIN, ASSAULT_STOP_MAX)
                                 : engine::Random::Range(STOP_MIN, STOP_MAX);
        chaseDistance_start = START_DEFAULT;
    }
    chasePosOffset = engine::Random::Range(CHASE_OFFSET_MIN, CHASE_OFFSET_MAX);
    shootRange = TransMethod::GetWeaponRange(weaponId);
    if (type == Type::Walker) {
        ChangeState(State::PatrolWP);
    }
}

void FighterCtrl::Update() {
    NPCCtrl::Update();
    if (TransData::isGameOver) {
        // Called on each frame of a game over, but it returns at once when the fighter is not
        // alarmed.
        ReturnIdle();
    }
    switch (state) {
        case State::Idle:
            UpdateIdle();
            break;
        case State::PatrolRandom:
            UpdatePatrolRandom();
            break;
        case State::Notice:
            if (elapsedTime > noticeDur) {
                FromNoticeToAttack();
            }
            break;
        case State::AttackChase:
            UpdateAttackChase();
            break;
        case State::AttackStill:
            UpdateAttackStill();
            break;
        default:
            break;
    }
}

void FighterCtrl::UpdateIdle() {
    if (elapsedTime <= IDLE_DURATION) {
        return;
    }
    ChangeState(type == Type::Walker ? State::PatrolWP : State::PatrolRandom);
}

void FighterCtrl::UpdatePatrolRandom() {
    if (GetHeightAdjustedDistance(patrolRandomDest) > PATROL_RANDOM_ARRIVE) {
        return;
    }
    // Each arrival picks a new destination. If the draw then gives 0 the fighter pauses in Idle,
    // and entering PatrolRandom again picks another.
    ChooseRandomDestination();
    if (engine::Random::Range(0, 2) == 0) {
        ChangeState(State::Idle);
    }
}

// [SECTION] fighting

void FighterCtrl::UpdateAttackChase() {
    const float d = PlayerDistance();
    const bool actObj = objStatus && objStatus->IsActObj();
    // Without a player the distance is the largest float, so a Walker outside a mission gives up
    // here as well.
    if (type == Type::Walker && !actObj && d > GIVE_UP_DISTANCE) {
        ReturnIdle();
        return;
    }
    if (objStatus && objStatus->IsStarObj() && d > STAR_REMOVE_DISTANCE) {
        engine::Destroy(gameObject());
        return;
    }
    if (type == Type::Defender) {
        const bool atStop = GetHeightAdjustedDistance(defenderStopPoint) <= DEFENDER_ARRIVE;
        // A Defender ends its advance on the first of three conditions: the player is close, its
        // stop point is reached or its line is blocked.
        if (d < chaseDistance_stop || atStop || ExistCover()) {
            SwitchAttackState(State::AttackStill);
            return;
        }
    } else {
        if (player) {
            // Sent again every frame so the chase follows the player. With the player at (10, 0,
            // 5), a right axis of (1, 0, 0) and an offset of 2, the target is (12, 0, 5).
            SetDestination(PlayerPos() + player->transform().right() * chasePosOffset);
        }
        // Tested before the stop distance, so a fighter with a blocked line keeps moving and holds
        // its fire even when close.
        if (ExistCover()) {
            return;
        }
        if (d < chaseDistance_stop) {
            SwitchAttackState(State::AttackStill);
            return;
        }
    }
    if (engine::Mathf::Approximately(shootRange, 0.0f) || d <= shootRange) {
        ShootWithInterval(CHASE_INTERVAL_FACTOR * attackInterval_random);
    }
}

void FighterCtrl::UpdateAttackStill() {
    if (type == Type::Defender) {
        // Kept apart from elapsedTime, which each shot sets back to zero and which therefore
        // cannot measure the whole stand.
        elapsedTime_defenderAttackStill += engine::Time::deltaTime;
        if (ExistCover()) {
            return;
        }
        if (elapsedTime_defenderAttackStill > DEFENDER_STILL_TIME) {
            elapsedTime_defenderAttackStill = 0.0f;
            SwitchAttackState(State::AttackChase);
        }
    } else if (ExistCover() || PlayerDistance() > chaseDistance_start) {
        SwitchAttackState(State::AttackChase);
    }
    ShootWithInterval(attackInterval_random);
}

void FighterCtrl::SwitchAttackState(State next) {
    // Saved before ChangeState, which puts it back. A fighter 1.2 s into its wait when it stops
    // still has 1.2 s counted, so with an interval of 2.0 it shoots about 0.8 s later.
    attackingTempTime = elapsedTime;
    ChangeState(next);
}

void FighterCtrl::ShootWithInterval(float interval) {
    if (elapsedTime <= interval) {
        return;
    }
    attackCtrlFighter->Attack();
    elapsedTime = 0.0f;
    DrawInterval();
}

void FighterCtrl::DrawInterval() {
    // A base of 2.0 gives 1.6 to 2.6 s standing, and 2.4 to 3.9 s in a chase after
    // CHASE_INTERVAL_FACTOR.
    attackInterval_random = engine::Random::Range(INTERVAL_MIN_FACTOR * attackInterval_base,
                                                  INTERVAL_MAX_FACTOR * attackInterval_base);
}

void FighterCtrl::FromNoticeToAttack() {
    if (!objStatus->IsActObj()) {
        objStatus->MakeMarker(RadarMarker::Type::Enemy);
        if (objStatus->aboveSign) {
            objStatus->aboveSign->SetActive(true);
        }
    }
    attackCtrlFighter->Aim();
    if (!objStatus->IsStarObj()) {
        // Has to be set before ChangeState copies it into the shot timer. With a base of 2.0 the
        // timer starts at 1.5, so the first shot in a chase is due 0.9 to 2.4 s later. A
        // wanted-level fighter gets no such head start.
        attackingTempTime = attackInterval_base - FIRST_SHOT_EARLY;
    }
    DrawInterval();
    ChangeState(State::AttackChase);
}

void FighterCtrl::ReturnIdle() {
    if (!IsNoticePlayer()) {
        return;
    }
    if (auto* weapon = GetComponent<EquipWeapon>()) {
        weapon->SerialShoot_End();
    }
    attackCtrlFighter->UnAim();
    centerPos = transform().position();
    ChangeState(State::Idle);
    if (type == Type::Walker && stageManager) {
        // The agent is stopped by Idle at this point; it sets off when PatrolWP releases it.
        SetDestination(stageManager->GetClosestWPpos(transform().position()));
    }
    if (!objStatus->IsActObj()) {
        if (objStatus->aboveSign) {
            objStatus->aboveSign->SetActive(false);
        }
        objStatus->DestroyMarker();
    }
}

void FighterCtrl::StopInStarMode() {
    ReturnIdle();
    // Set so that NoticedPlayer refuses new alarms during the delay before removal.
    neverNotice = true;
    engine::Destroy(gameObject(), STAR_STOP_DESTROY_DELAY);
}

// [SECTION] states and destinations

void FighterCtrl::ChangeState(State nextState) {
    NPCCtrl::ChangeState(nextState);
    switch (nextState) {
        case State::Idle:
        case State::Notice:
            Stop();
            if (nextState == State::Notice && charaBody) {
                charaBody->ShowExclamation(noticeDur);
            }
            break;
        case State::PatrolWP:
            ResumeAt(patrolSpeed);
            break;
        case State::PatrolRandom:
            ResumeAt(engine::Random::Range(walkSpeed_min, PATROL_RANDOM_SPEED_MAX));
            ChooseRandomDestination();
            break;
        case State::AttackChase:
            ResumeAt(chaseSpeed);
            // Written after the base call so that the carried time stands, then cleared so that a
            // later entry does not reuse it.
            elapsedTime = attackingTempTime;
            attackingTempTime = 0.0f;
            if (type == Type::Defender) {
                // Chosen only on entering the chase, so the point does not follow the player
                // during one advance.
                ChooseDefenderStopPoint();
            }
            break;
        case State::AttackStill:
            Stop();
            elapsedTime = attackingTempTime;
            attackingTempTime = 0.0f;
            break;
        default:
            break;
    }
}

void FighterCtrl::ChooseRandomDestination() {
    const engine::Vector2 disc = engine::Random::insideUnitCircle() * RANGE_RANDOM_PATROL;
    // The disc's y becomes the world's z: a centre of (10, 0, 20) and a disc of (2, -3) give (12,
    // 0, 17).
    const Vector3 point = centerPos + Vector3(disc.x, 0.0f, disc.y);
    const Vector3 own = transform().position();
    const Vector3 along = point - own;
    Vector3 dest = point;
    engine::RaycastHit hit;
    const float length = along.magnitude();
    // The length test guards the division below. The ray ends at the chosen point, so a wall
    // beyond it does not matter.
    if (length > 1e-4f && engine::Physics::Raycast(own + Vector3(0.0f, PATROL_RAY_HEIGHT, 0.0f),
                                                   along / length, hit, length, lm_General)) {
        dest = Vector3(hit.point.x, own.y, hit.point.z);
    }
    patrolRandomDest = dest;
    SetDestination(dest);
}

void FighterCtrl::ChooseDefenderStopPoint() {
    // Measured from the post, not from the fighter, so repeated advances do not add up. With the
    // post at the origin and the player at (6, 0, 8), the stop point is (2.4, 0, 3.2).
    Vector3 toPlayer = PlayerPos() - centerPos;
    toPlayer.y = 0.0f;
    defenderStopPoint = centerPos + toPlayer.normalized() * DEFENDER_REACH;
    SetDestination(defenderStopPoint);
}

// [SECTION] senses

bool FighterCtrl::CanCollideStageWP() {
    return type == Type::Walker && (state == State::Idle || state == State::PatrolWP);
}

void FighterCtrl::SeeingPlayer() {
    NPCCtrl::SeeingPlayer();
    if (IsNoticePlayer()) {
        return;
    }
    if (type == Type::Walker) {
        if (!playerEquipWeapon || (!playerEquipWeapon->aiming && !playerEquipWeapon->meleeAttacking)) {
            return;
        }
        objStatus->ChangeStarValue(StarManager::VALUE_INCREASE_AMOUNT_NOTICE);
    }
    NoticedPlayer();
}

void FighterCtrl::NoticedPlayer() {
    // These tests come before the base alarm, so a refused alarm leaves the state as it was.
    if (!TransMethod::IsClearedMission(0) || TransData::isGameOver || neverNotice) {
        return;
    }
    NPCCtrl::NoticedPlayer();
}

// [SECTION] helpers

float FighterCtrl::PlayerDistance() const {
    if (!player) {
        return std::numeric_limits<float>::max();
    }
    return GetHeightAdjustedDistance(player->transform().position());
}

Vector3 FighterCtrl::PlayerPos() const {
    return player ? player->transform().position() : transform().position();
}

void FighterCtrl::SetDestination(const Vector3& target) {
    agent->SetDestination(target);
}

void FighterCtrl::ResumeAt(float speed) {
    agent->speed = speed;
    agent->SetStopped(false);
}

void FighterCtrl::Stop() {
    agent->SetStopped(true);
}

}  // namespace game
