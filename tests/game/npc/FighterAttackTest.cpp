// The fighters' attack control: where each shot lands by accuracy, bursts, and the turning cone.

#include <array>
#include <cmath>

#include "engine/anim/FullBodyIK.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/combat/AttackCtrlFighter.h"
#include "game/combat/EquipWeapon.h"
#include "tests/game/npc/NpcPeopleFixture.h"

namespace npc_people_test {

using game::AttackCtrlFighter;
using Type = game::FighterCtrl::Type;

// Checks where a fighter's shots land, how long its bursts last and when it turns towards the
// player. Armed sets up the mesh, a player 10 m ahead and the fighter, and keeps the attack
// control in attack_, which AimTarget and Offset read, so it has to be called before them. Shots
// are judged by their offset from the aim target along the fighter's own axes. Random results are
// either forced through queued draws or sampled many times against a tolerance.
class FighterAttack : public NpcPeopleFixture {
  protected:
    AttackCtrlFighter& Armed(const char* param, float yaw = 0.0f) {
        BuildNavMesh();
        MakePlayer(Vector3(0.0f, 0.0f, 10.0f));
        game::FighterCtrl& f = MakeFighter(Vector3::zero, param, Type::Chaser, yaw);
        // Time for the fighter to be ready with its weapon: AimTarget goes through the equipped
        // weapon and its ik without checking either.
        runtime_->Step(30);
        attack_ = f.GetComponent<AttackCtrlFighter>();
        return *attack_;
    }
    /// The aim IK target the shots are placed around.
    Vector3 AimTarget() const { return attack_->equipWeapon->ik->aim.target->position(); }
    /// The shot's offset from the aim target in the fighter's right and up axes.
    void Offset(const Vector3& shot, float& side, float& up) const {
        // The projections onto the right and up axes make the result independent of the fighter's
        // yaw; any difference along its forward axis is ignored.
        const Vector3 d = shot - AimTarget();
        side = Vector3::Dot(d, attack_->transform().right());
        up = Vector3::Dot(d, attack_->transform().up());
    }
    AttackCtrlFighter* attack_ = nullptr;
};

TEST_F(FighterAttack, HitDrawPicksTheSideAndOnlyShotsNotToTheLeftRiseToTheHead) {
    AttackCtrlFighter& a = Armed("Street_Pistol");
    ASSERT_NE(a.equipWeapon->ik, nullptr);
    struct Case {
        int accuracy;
        std::array<int, 3> draws;  // hit draw (0..98), side draw (0 right, 1 left), head draw (0..11)
        int drawCount;
        float side;
        bool raised;
    };
    // A shot hits when its draw is below the accuracy: at 50, a draw of 49 hits and 50 misses.
    // Draws end at 98, so 0 can never hit and 99 can never miss. A hit skips the side draw, so the
    // second number is then the head draw, where only 0 raises the shot: {98, 0} at accuracy 99 is
    // raised, {98, 7} is not.
    const std::array<Case, 7> cases{{
        {0, {0, 0, 0}, 3, 0.8f, true},  // 0 never hits, even on the lowest draw
        {0, {0, 0, 5}, 3, 0.8f, false},
        {0, {98, 1, 0}, 2, -0.8f, false},  // left: no head draw at all
        {99, {98, 0, 0}, 2, 0.0f, true},   // 99 always hits, even on the highest draw
        {99, {98, 7, 0}, 2, 0.0f, false},
        {50, {49, 3, 0}, 2, 0.0f, false},
        {50, {50, 1, 0}, 2, -0.8f, false},
    }};
    for (const Case& c : cases) {
        a.accuracy = c.accuracy;
        // Just the draws this case uses up are queued; a spare one would be taken as the hit draw
        // of the next case.
        for (int i = 0; i < c.drawCount; ++i) {
            engine::Random::QueueInt(c.draws[static_cast<std::size_t>(i)]);
        }
        float side = 0.0f;
        float up = 0.0f;
        Offset(a.GetImapactPoint_First(), side, up);
        EXPECT_NEAR(side, c.side, 1e-3f) << c.accuracy << " " << c.draws[0];
        EXPECT_NEAR(up, c.raised ? AttackCtrlFighter::HEAD_RAISE : 0.0f, 1e-3f)
            << c.accuracy << " " << c.draws[0];
    }
}

TEST_F(FighterAttack, AccuracyZeroAlwaysMissesAndNinetyNineAlwaysHitsOverManyShots) {
    AttackCtrlFighter& a = Armed("Street_Pistol");
    constexpr int kShots = 600;
    for (int accuracy : {0, 99}) {
        a.accuracy = accuracy;
        int raised = 0;
        int right = 0;
        for (int i = 0; i < kShots; ++i) {
            float side = 0.0f;
            float up = 0.0f;
            Offset(a.GetImapactPoint_Serial(), side, up);
            if (accuracy == 0) {
                ASSERT_NEAR(std::abs(side), 0.8f, 1e-3f);
                // A shot to the left makes no head draw, so it has to stay level every time, not
                // just on average.
                if (side < 0.0f) {
                    ASSERT_NEAR(up, 0.0f, 1e-3f);
                } else {
                    ++right;
                }
            } else {
                ASSERT_NEAR(side, 0.0f, 1e-3f);
            }
            if (up > 0.2f) {
                ++raised;
            }
        }
        // At accuracy 0 only the shots to the right can rise, about 300 of the 600, so the share
        // is taken of those. At 99 every shot can rise. One in twelve of 300 is about 25 raised
        // shots.
        const int aimed = accuracy == 0 ? right : kShots;
        EXPECT_NEAR(static_cast<float>(raised) / static_cast<float>(aimed), 1.0f / 12.0f, 0.05f) << accuracy;
        if (accuracy == 0) {
            // For 600 even draws the standard deviation of the share is about 0.02, so the
            // tolerance is close to four deviations.
            EXPECT_NEAR(static_cast<float>(right) / kShots, 0.5f, 0.08f);
        }
    }
}

TEST_F(FighterAttack, BurstLengthsByWeapon) {
    struct Case {
        int id;
        float lo, hi;
    };
    namespace WeaponId = game::WeaponId;
    const std::array<Case, 4> cases{{{WeaponId::SMG, 0.81f, 1.21f},
                                     {WeaponId::Assault, 0.16f, 1.06f},
                                     {WeaponId::Pistol, 0.0f, 0.0f},
                                     {WeaponId::Shotgun, 0.0f, 0.0f}}};
    for (const Case& c : cases) {
        // The limits start the wrong way round so that the first sample replaces both.
        float lo = 1e9f;
        float hi = -1e9f;
        for (int i = 0; i < 400; ++i) {
            const float len = AttackCtrlFighter::BurstLength(c.id);
            lo = std::min(lo, len);
            hi = std::max(hi, len);
        }
        EXPECT_GE(lo, c.lo - 1e-5f) << c.id;
        EXPECT_LE(hi, c.hi + 1e-5f) << c.id;
        // A constant inside the limits would pass the two checks above, so the samples must also
        // cover over half the range: more than 0.2 s for the SMG, whose range is 0.4 s wide.
        // Weapons without a burst are left out, as their range has no width.
        if (c.hi > 0.0f) {
            EXPECT_GT(hi - lo, 0.5f * (c.hi - c.lo)) << c.id;  // spread over the range
        }
    }
}

TEST_F(FighterAttack, SmgBurstEndsWithinItsLength) {
    AttackCtrlFighter& a = Armed("Street_SMG");
    a.Aim();
    ASSERT_TRUE(a.equipWeapon->serialShotInterval > 0.0f);
    a.Attack();
    EXPECT_TRUE(a.equipWeapon->serialShooting);
    // 0.78 s is just short of the shortest SMG burst, 0.81 s. With the next 0.48 s it makes 1.26
    // s, just past the longest, 1.21 s, so both checks hold whatever length was drawn.
    Seconds(0.78f);
    EXPECT_TRUE(a.equipWeapon->serialShooting);
    Seconds(0.48f);
    EXPECT_FALSE(a.equipWeapon->serialShooting);
}

TEST_F(FighterAttack, TurnsOnlyWhenThePlayerLeavesTheFiftyDegreeCone) {
    struct Case {
        float playerBearing;  // degrees right of the fighter's facing
        bool turns;
    };
    const std::array<Case, 4> cases{{{40.0f, false}, {-45.0f, false}, {70.0f, true}, {-120.0f, true}}};
    AttackCtrlFighter& a = Armed("Street_Pistol");
    // Held in place: stopped, out of the wandering states, its agent leaving the facing alone.
    auto* f = a.GetComponent<game::FighterCtrl>();
    f->ChangeState(State::Idle);
    // Written straight to the field, so nothing that ChangeState does on entering a state runs for
    // Still.
    f->state = State::Still;
    f->agent->updateRotation = false;
    GameObject& player = *container_->player;
    a.Aim();
    for (const Case& c : cases) {
        // Each case starts facing +z again, because the bearings are measured from there and an
        // earlier case may have left the fighter turned.
        a.transform().SetRotation(engine::Quaternion::identity);
        const float rad = c.playerBearing * 3.14159265f / 180.0f;
        // Bearing 0 is +z and positive bearings lie towards +x, hence sine for x and cosine for z:
        // 70 degrees puts the player at about (9.4, 0, 3.4).
        player.transform().SetPosition(Vector3(10.0f * std::sin(rad), 0.0f, 10.0f * std::cos(rad)));
        Seconds(1.5f);
        const Vector3 toPlayer = player.transform().position() - a.transform().position();
        const float facing = a.transform().eulerAngles().y;
        const float angle = Vector3::Angle(a.transform().forward(), Vector3(toPlayer.x, 0.0f, toPlayer.z));
        if (c.turns) {
            // A player at 70 degrees makes the fighter turn about 20 and stop with about 50 left.
            // Turning all the way would bring the angle near 0 and fail the lower bound.
            EXPECT_LE(angle, AttackCtrlFighter::TURN_CONE + 0.5f) << c.playerBearing;
            EXPECT_GE(angle, AttackCtrlFighter::TURN_CONE - 5.0f)
                << c.playerBearing;  // stops at the cone's edge
        } else {
            // The yaw is read as 0 to 360 degrees, so a tiny turn to the left shows as just under
            // 360 and has to count as unturned.
            EXPECT_TRUE(facing < 0.5f || facing > 359.5f) << c.playerBearing << " " << facing;
        }
    }
}

}  // namespace npc_people_test
