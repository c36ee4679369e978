// Shots fired by the armed player, judged by what they hurt: the target under the crosshair (near,
// far, with every gun), through pick-ups, never the shooter or someone between the camera and him,
// and a fighter's grenade thrown at its target.

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "game/character/CharaStatus.h"
#include "game/combat/GrenadeThrow.h"
#include "game/combat/ObjStatus.h"
#include "game/combat/WeaponId.h"
#include "game/combat/WeaponModel.h"
#include "tests/game/combat/WeaponFixture.h"

namespace weapon_test {
namespace {

namespace WeaponId = game::WeaponId;
constexpr float kLife = 10000.0f;

class ShotHit : public WeaponFixture {
  protected:
    /// A 1 m box with `tag` and a status of kLife, centred `along` metres past the player on the
    /// crosshair ray (negative: between the camera and the player).
    GameObject& OnRay(const std::string& name, float along, const std::string& tag = "Thing",
                      const Vector3& size = {1.0f, 1.0f, 1.0f}) {
        Vector3 origin, direction;
        Ray(origin, direction);
        const float playerAlong = Vector3::Dot(player().transform().position() - origin, direction);
        GameObject& go = testing_support::Box(name, origin + direction * (playerAlong + along), size, tag);
        go.transform().SetRotation(engine::Quaternion::LookRotation(direction));
        go.AddComponent<game::ObjStatus>().life = kLife;
        return go;
    }
    static float Lost(GameObject& go) { return kLife - go.GetComponent<game::ObjStatus>()->life; }
    float PlayerLife() { return player().GetComponent<game::CharaStatus>()->life; }

    /// One press of the attack button, then `seconds` for the shot to land.
    void Fire(float seconds = 1.0f) {
        PressAttack();
        runtime().Step(1);
        ReleaseAttack();
        runtime().Advance(seconds);
        attack().FinishWait();
    }
    void StopAiming() {
        Click("AimBtn");
        runtime().Step(1);
    }
};

TEST_F(ShotHit, EveryGunHurtsTheCrateUnderTheCrosshairAndNothingBehindIt) {
    struct Case {
        int id;
        float along;
    };
    // Near, mid-range and far; the rocket arms after its first 9 m, so it is tried beyond that.
    const Case cases[] = {{WeaponId::Pistol, 2.0f},   {WeaponId::Pistol, 12.0f}, {WeaponId::Assault, 2.0f},
                          {WeaponId::Assault, 25.0f}, {WeaponId::Shotgun, 2.0f}, {WeaponId::Shotgun, 8.0f},
                          {WeaponId::Sniper, 2.0f},   {WeaponId::Sniper, 12.0f}, {WeaponId::Sniper, 60.0f},
                          {WeaponId::SMG, 2.0f},      {WeaponId::SMG, 20.0f},    {WeaponId::RPG, 20.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "weapon " << c.id << " at " << c.along << " m");
        Equip(c.id, 10);
        Aim();
        GameObject& crate = OnRay("Crate", c.along);
        GameObject& behind = OnRay("Behind", c.along + 1.3f);
        Fire();
        EXPECT_GT(Lost(crate), 0.0f);
        if (c.id != WeaponId::RPG) {  // a rocket's blast reaches it too
            EXPECT_EQ(Lost(behind), 0.0f);
        }
        EXPECT_EQ(PlayerLife(), player().GetComponent<game::CharaStatus>()->initLife);
        StopAiming();
        engine::Destroy(crate);
        engine::Destroy(behind);
        runtime().Step(1);
    }
}

TEST_F(ShotHit, APersonAnArmLengthAwayIsHit) {
    Equip(WeaponId::Pistol, 10);
    Aim();
    const Vector3 at = player().transform().position();
    GameObject& person =
        testing_support::Box("Person", at + player().transform().forward() * 0.7f + Vector3(0.0f, 0.9f, 0.0f),
                             {0.6f, 1.8f, 0.6f}, "NPC");
    person.AddComponent<game::ObjStatus>().life = kLife;
    Fire();
    EXPECT_GT(Lost(person), 0.0f);
}

TEST_F(ShotHit, PickUpsAndOtherUntaggedVolumesLetShotsThrough) {
    Equip(WeaponId::Pistol, 10);
    Aim();
    // A dropped pick-up: an untagged trigger on a body, on the line of fire before the crate.
    GameObject& pickUp = OnRay("MoneyPickUp", 4.0f, "Untagged");
    pickUp.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    pickUp.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    GameObject& crate = OnRay("Crate", 8.0f);
    for (int i = 0; i < 4; ++i) {
        Fire(0.5f);
    }
    EXPECT_FLOAT_EQ(Lost(crate), 4.0f * 12.0f);
    EXPECT_EQ(Lost(pickUp), 0.0f);
}

TEST_F(ShotHit, NoShotHurtsTheShooterOrSomeoneBetweenTheCameraAndHim) {
    Equip(WeaponId::Pistol, 20);
    Aim();
    const float fullLife = PlayerLife();
    Vector3 origin, direction;
    Ray(origin, direction);
    const float cameraAlong = Vector3::Dot(origin - player().transform().position(), direction);
    ASSERT_LT(cameraAlong, -1.0f) << "the camera is expected behind the player";
    GameObject& between = OnRay("Between", 0.5f * cameraAlong, "NPC", {1.0f, 2.0f, 0.3f});
    GameObject& crate = OnRay("Crate", 10.0f);
    for (int i = 0; i < 6; ++i) {
        Fire(0.5f);
    }
    EXPECT_EQ(Lost(between), 0.0f);
    EXPECT_EQ(PlayerLife(), fullLife);
    EXPECT_FLOAT_EQ(Lost(crate), 6.0f * 12.0f);

    // A shot aimed back through the shooter's own body passes it and hurts what is behind him.
    engine::Destroy(between);
    runtime().Step(1);
    const Vector3 at = player().transform().position();
    GameObject& back =
        testing_support::Box("Back", at - player().transform().forward() * 4.0f + Vector3(0.0f, 1.2f, 0.0f),
                             {2.0f, 2.0f, 1.0f}, "Thing");
    back.AddComponent<game::ObjStatus>().life = kLife;
    for (int i = 0; i < 3; ++i) {
        weapon().SingleShot(back.transform().position());
        runtime().Advance(0.3f);
    }
    EXPECT_EQ(PlayerLife(), fullLife);
    EXPECT_FLOAT_EQ(Lost(back), 3.0f * 12.0f);
}

TEST_F(ShotHit, SmokeAndBloodAppearWhereTheShotMeetsTheSurface) {
    Equip(WeaponId::Pistol, 10);
    Aim();
    struct Case {
        const char* tag;
        const char* effect;
    };
    for (const Case& c : {Case{"Thing", "Smoke"}, Case{"NPC", "Blood"}}) {
        SCOPED_TRACE(c.tag);
        GameObject& target = OnRay("Target", 10.0f, c.tag, {2.0f, 2.0f, 2.0f});
        Vector3 origin, direction;
        Ray(origin, direction);
        const Vector3 face = target.transform().position() - direction * 1.0f;
        Fire(0.3f);
        GameObject* effect = GameObject::Find(c.effect);
        ASSERT_NE(effect, nullptr);
        // On the near face, close to the crosshair line (the muzzle sits beside the camera's line).
        EXPECT_NEAR(Vector3::Dot(effect->transform().position() - face, direction), 0.0f, 0.02f);
        EXPECT_LT(Vector3::Distance(effect->transform().position(), face), 0.5f);
        engine::Destroy(*effect);
        engine::Destroy(target);
        runtime().Step(1);
    }
}

TEST_F(ShotHit, AFightersBulletHurtsThePlayer) {
    const float fullLife = PlayerLife();
    const Vector3 chest = player().transform().position() + Vector3(0.0f, 1.2f, 0.0f);
    for (float away : {6.0f, 0.3f}) {
        SCOPED_TRACE(away);
        const Vector3 from = chest + player().transform().forward() * away;
        auto tpl = engine::Resources::Load<engine::Template>("Bullet/Pistol");
        ASSERT_TRUE(tpl);
        GameObject& shot = engine::Instantiate(*tpl, from, engine::Quaternion::LookRotation(chest - from));
        shot.GetComponent<game::Bullet>()->source = game::Damager::Source::NPC;
        const float before = PlayerLife();
        runtime().Advance(0.3f);
        EXPECT_LT(PlayerLife(), before);
    }
    EXPECT_LT(PlayerLife(), fullLife);
}

TEST_F(ShotHit, TheMuzzleFlashLightsAFewMetresBriefly) {
    Equip(WeaponId::Pistol, 10);
    Aim();
    Fire(0.0f);
    std::vector<engine::Light*> lights = engine::FindObjectsOfType<engine::Light>();
    ASSERT_EQ(lights.size(), 1u) << "the flash of the shot";
    EXPECT_LE(lights[0]->range, 3.0f);
    EXPECT_LE(lights[0]->intensity, 1.0f) << "floods the ground white";
    runtime().Advance(0.1f);
    EXPECT_TRUE(engine::FindObjectsOfType<engine::Light>().empty());
}

TEST_F(ShotHit, AFightersGrenadeIsThrownAtItsTarget) {
    Equip(WeaponId::Grenade, 1);
    weapon().isPlayer = false;
    const Vector3 target = player().transform().position() + Vector3(4.0f, 0.0f, 9.0f);
    weapon().SingleShot(target);  // a fighter's attack
    std::vector<game::GrenadeThrow*> thrown = engine::FindObjectsOfType<game::GrenadeThrow>();
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_LT(Vector3::Distance(thrown[0]->impactPos, target), 1e-3f);
}

}  // namespace
}  // namespace weapon_test
