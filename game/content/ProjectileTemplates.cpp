/*
 * Assembles the game objects for bullets, the shotgun shell, rocket, grenade, remote bomb and
 * ketchup shot, and the hit volumes for fist and bat. Registration ties each projectile path to a
 * builder; a builder takes its record from ProjectileParams::Get, adds collider, body and
 * behaviour component, fills in damage and effects, and attaches visible shapes as children. Small
 * helpers hold the parts that several builders share. Melee volumes follow another route: they are
 * not templates, but are added directly under a holder object by AddMeleeCol.
 */
#include "game/content/ProjectileTemplates.h"

// [SECTION] index: shared pieces, straight bullets, shotgun shell, rocket, grenade, remote bomb,
// ketchup shot, melee volumes, registration.

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/Bullet.h"
#include "game/combat/BulletTrail.h"
#include "game/combat/Bullet_C4.h"
#include "game/combat/Bullet_Ketchup.h"
#include "game/combat/Bullet_RPG.h"
#include "game/combat/Bullet_Shotgun.h"
#include "game/combat/Explosion.h"
#include "game/combat/GrenadeExplode.h"
#include "game/combat/GrenadeThrow.h"
#include "game/content/CarTemplates.h"
#include "game/content/EffectTemplates.h"
#include "game/content/ProjectileParams.h"
#include "game/content/WeaponModelParam.h"
#include "game/npc/SightCol.h"
#include "game/npc/WP.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

using TemplatePtr = std::shared_ptr<const engine::Template>;

// [SECTION] shared pieces

TemplatePtr Effect(const char* path) {
    return engine::Resources::Load<engine::Template>(path);
}

// Every call makes a new material, so changing the glow of one object leaves the others as they
// are.
std::shared_ptr<const engine::Material> Glow(Color color) {
    auto material = std::make_shared<engine::Material>(color);
    material->emissionColor = color;
    material->emissionIntensity = 1.5f;
    return material;
}

// A visible shape as a child, so scaling it leaves the colliders alone.
GameObject& AddLook(GameObject& parent, PrimitiveType shape, const Vector3& scale, Color color,
                    bool glow = false) {
    GameObject& look = GameObject::Create("Look", &parent.transform());
    look.AddComponent<engine::MeshRenderer>(shape,
                                            glow ? Glow(color) : std::make_shared<engine::Material>(color));
    look.transform().SetLocalScale(scale);
    return look;
}

// A kinematic trigger sphere. `swept`: the physics world sweeps it between steps so that it cannot
// tunnel through thin walls (Bullets sweep their own path and need no help).
void AddFlyingBody(GameObject& go, float radius, bool swept) {
    go.SetLayer(Bullet::BULLET_LAYER);
    auto& col = go.AddComponent<engine::SphereCollider>(Vector3::zero, radius);
    col.SetIsTrigger(true);
    col.SetSweptTrigger(swept);
    auto& body = go.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, the body is not pushed by forces or contacts; its movement is
    // left to the projectile's own component.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
}

void AddTrail(GameObject& bullet) {
    const ProjectileParams::Trail& t = ProjectileParams::Get().trail;
    GameObject& trail = AddLook(bullet, PrimitiveType::Box, {t.width, t.width, t.length},
                                Color(1.0f, 0.9f, 0.5f, 1.0f), true);
    trail.name = "Trail";
    // Shifts the box back by half its length so that its front end sits at the bullet's centre and
    // the rest trails behind: a length of 0.8 puts the centre at z = -0.4 and the box from -0.8 to
    // 0.
    trail.transform().SetLocalPosition({0.0f, 0.0f, -0.5f * t.length});
    trail.AddComponent<BulletTrail>().baseSpeed = t.baseSpeed;
}

void SetBullet(Bullet& b, const ProjectileParams::BulletKind& kind) {
    b.weaponID = kind.weaponID;
    b.speed = kind.speed;
    b.damage = kind.damage;
    b.smokeSize = kind.smokeSize;
    // A smokeSize of 0 is the way to turn smoke off for a kind: the template stays null and the
    // effect is not even loaded. Blood is set for every kind.
    b.smokeTemplate = kind.smokeSize > 0.0f ? Effect(EffectPaths::Smoke) : nullptr;
    b.bloodTemplate = Effect(EffectPaths::Blood);
}

// Takes the Explosion base so that GrenadeExplode can be filled in the same way. The sound is a
// separate argument because it is not part of the blast record; the grenade and the remote bomb
// pass the same one.
void SetBlast(Explosion& e, const ProjectileParams::Blast& blast, const char* sound) {
    e.fxTemplate = Effect(EffectPaths::Blast);
    e.fxSize = blast.fxSize;
    e.seTemplate = Effect(sound);
    e.range = blast.range;
    e.baseDamage = blast.baseDamage;
}

// [SECTION] straight bullets

template <class T = Bullet>
T& BuildFlyingBullet(GameObject& go, const ProjectileParams::BulletKind& kind) {
    // Sweeping by the physics world is off because a Bullet checks its own path. The radius is
    // used here and not in SetBullet, which copies only what the Bullet component holds.
    AddFlyingBody(go, kind.radius, false);
    T& bullet = go.AddComponent<T>();
    SetBullet(bullet, kind);
    AddTrail(go);
    return bullet;
}

// The name does two jobs: it selects the record in the bullets list and becomes part of the
// object's name. It must match the record exactly, including case.
GameObject& BuildBullet(const std::string& name) {
    GameObject& go = GameObject::Create("Bullet_" + name);
    for (const ProjectileParams::BulletKind& kind : ProjectileParams::Get().bullets) {
        if (kind.name == name) {
            BuildFlyingBullet(go, kind);
        }
    }
    return go;
}

// [SECTION] shotgun shell

// Pellet i of n: the first on the shell's axis, the others evenly round a cone of `spread` degrees.
Vector3 PelletAngles(int i, int n, float spread) {
    if (i == 0) {
        return Vector3::zero;
    }
    // Spaces the n - 1 outer pellets evenly over a full turn, with 6.2831853 as two pi. For n = 8
    // and spread 4, pellet 1 has a = 0 and gets (4, 0, 0); pellet 2 has a of about 0.898 and gets
    // about (2.49, 3.13, 0). The first pellet has returned already, so n = 1 never reaches this
    // division.
    const float a = 6.2831853f * static_cast<float>(i - 1) / static_cast<float>(n - 1);
    return {spread * std::cos(a), spread * std::sin(a), 0.0f};
}

GameObject& BuildShell() {
    const ProjectileParams::Shell& p = ProjectileParams::Get().shotgun;
    GameObject& go = GameObject::Create("Bullet_Shotgun");
    auto& shell = go.AddComponent<Bullet_Shotgun>();
    shell.weaponID = p.pellet.weaponID;
    // The shell is only a carrier: it has no collider, speed or damage of its own, and the pellets
    // below it do the flying and hitting.
    shell.speed = 0.0f;
    shell.damage = 0.0f;
    for (int i = 0; i < p.pellets; ++i) {
        GameObject& pellet = GameObject::Create("Pellet" + std::to_string(i), &go.transform());
        pellet.transform().SetLocalEulerAngles(PelletAngles(i, p.pellets, p.spread));
        // Each pellet carries the full pellet damage, not a share of it: 8 pellets of 10 carry 80
        // together. The list gives the shell access to its pellets.
        shell.childBullets.emplace_back(&BuildFlyingBullet(pellet, p.pellet));
    }
    return go;
}

// [SECTION] rocket

GameObject& BuildRocket() {
    const ProjectileParams::Rocket& p = ProjectileParams::Get().rocket;
    GameObject& go = GameObject::Create("Bullet_RPG");
    AddFlyingBody(go, p.body.radius, false);
    go.GetComponent<engine::SphereCollider>()->SetEnabled(false);  // armed by Bullet_RPG
    // The rocket holds two separate damages, body.damage on this component and blast.baseDamage on
    // the Explosion, so tuning one does not change the other.
    auto& rocket = go.AddComponent<Bullet_RPG>();
    SetBullet(rocket, p.body);
    SetBlast(go.AddComponent<Explosion>(), p.blast, EffectPaths::BlastSE_Rocket);
    AddLook(go, PrimitiveType::Capsule, {0.1f, 0.1f, 0.5f}, Color(0.35f, 0.4f, 0.3f, 1.0f));
    AddTrail(go);
    return go;
}

// [SECTION] grenade

GameObject& BuildGrenade() {
    const ProjectileParams::Grenade& p = ProjectileParams::Get().grenade;
    GameObject& go = GameObject::Create("Grenade");
    // Unlike the flying bullets, the grenade has a solid collider and a body with mass, and skips
    // AddFlyingBody with its trigger, kinematic and layer settings, so physics can act on it once
    // it is thrown.
    go.AddComponent<engine::SphereCollider>(Vector3::zero, p.radius);
    go.AddComponent<engine::Rigidbody>().SetMass(p.mass);
    go.AddComponent<GrenadeThrow>().ThrowingAngle = p.ThrowingAngle;
    SetBlast(go.AddComponent<GrenadeExplode>(), p.blast, EffectPaths::BlastSE_Grenade);
    // The sphere shape is scaled by its diameter while the collider takes a radius, so doubling
    // makes the two match: a radius of 0.08 gives a scale of 0.16.
    const float d = 2.0f * p.radius;
    AddLook(go, PrimitiveType::Sphere, {d, d, d}, Color(0.25f, 0.32f, 0.2f, 1.0f));
    return go;
}

// [SECTION] remote bomb

GameObject& BuildC4() {
    const ProjectileParams::C4& p = ProjectileParams::Get().c4;
    GameObject& go = GameObject::Create("C4");
    // All three edges follow from the one tunable: 0.2 gives a box 0.2 wide, 0.1 high and 0.14
    // deep. Its centre is raised by half the height, here 0.05, so the object's origin lies on the
    // underside.
    const Vector3 size{p.size, 0.5f * p.size, 0.7f * p.size};
    go.AddComponent<engine::BoxCollider>(Vector3{0.0f, 0.5f * size.y, 0.0f}, size).SetIsTrigger(true);
    go.AddComponent<engine::Rigidbody>().SetMass(p.mass);
    go.AddComponent<Bullet_C4>();
    SetBlast(go.AddComponent<Explosion>(), p.blast, EffectPaths::BlastSE_Grenade);
    GameObject& look = AddLook(go, PrimitiveType::Box, size, Color(0.75f, 0.2f, 0.15f, 1.0f));
    // Repeats the collider's offset, because the look is a separate child and would otherwise sit
    // half its height too low.
    look.transform().SetLocalPosition({0.0f, 0.5f * size.y, 0.0f});
    return go;
}

// [SECTION] ketchup shot

GameObject& BuildKetchup() {
    const ProjectileParams::BulletKind& p = ProjectileParams::Get().ketchup;
    GameObject& go = GameObject::Create("Bullet_Ketchup");
    // The one projectile here that asks the physics world to sweep its trigger; the others pass
    // false.
    AddFlyingBody(go, p.radius, true);
    auto& shot = go.AddComponent<Bullet_Ketchup>();
    shot.source = Damager::Source::NPC;
    shot.damage = p.damage;
    shot.bloodTemplate = Effect(EffectPaths::Blood);
    const float d = 2.0f * p.radius;
    AddLook(go, PrimitiveType::Sphere, {d, d, d}, Color(0.8f, 0.05f, 0.05f, 1.0f));
    return go;
}

}  // namespace

// [SECTION] melee volumes

namespace {

/// The bat's damage, from the bat model's record (its one home).
float BatDamage() {
    if (auto bat = engine::Resources::Load<WeaponModelParam>("WeaponModel/Bat")) {
        return bat->meleeDamage;
    }
    engine::Log::Error("melee: no bat record WeaponModel/Bat (", engine::Resources::LastError(), ")");
    // With no record the bat's damage becomes 0; the volume is still created and the log shows why
    // it does no harm.
    return 0.0f;
}

}  // namespace

std::uint32_t MeleeHits() {
    std::uint32_t hits = engine::Layers::kAllMask;
    // Starts from all layers and removes the listed ones, so a layer added to the game later can
    // be hit by melee unless it is listed here too. Clearing a bit that is already clear changes
    // nothing, so two equal layer numbers would do no harm.
    for (int layer : {SightCol::SIGHT_LAYER, WP::WP_LAYER, Bullet::BULLET_LAYER, VEHICLE_TRIGGER_LAYER,
                      VEHICLE_DAMAGER_LAYER, VEHICLE_REACH_LAYER, MeleeCol::MELEE_LAYER}) {
        hits &= ~(1u << layer);
    }
    return hits;
}

MeleeCol& AddMeleeCol(GameObject& holder, MeleeCol::Type type) {
    // Every type other than Punch is treated as the bat, in the record, object name, damage and
    // sound alike. A new type would need its own case in each of these choices.
    const bool punch = type == MeleeCol::Type::Punch;
    const ProjectileParams::Melee& p = punch ? ProjectileParams::Get().punch : ProjectileParams::Get().bat;
    GameObject& go = GameObject::Create(punch ? "PunchCol" : "BatCol", &holder.transform());
    auto& col = go.AddComponent<engine::SphereCollider>(Vector3::zero, p.radius);
    col.SetIsTrigger(true);
    // The volume starts switched off, so merely holding it near something hits nothing. The
    // collider is passed on in melee.col below, through which it can be switched on for a strike.
    col.SetEnabled(false);
    auto& body = go.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& aud = go.AddComponent<engine::AudioSource>();
    aud.spatial = true;
    auto& melee = go.AddComponent<MeleeCol>();
    melee.type = type;
    melee.lm_Hits = MeleeHits();
    melee.damage = punch ? MeleeCol::damage_punch : BatDamage();
    melee.vol_punch = p.vol;
    melee.clip = engine::Resources::Load<engine::AudioClip>(punch ? "Audio/punch_hit" : "Audio/bat_hit");
    melee.aud = aud;
    melee.col = &col;
    melee.bloodTemplate = Effect(EffectPaths::Blood);
    return melee;
}

// [SECTION] registration

void RegisterProjectileTemplates() {
    engine::Layers::Define(Bullet::BULLET_LAYER, Bullet::BULLET_LAYER_NAME);
    // The lambdas put off building until a template is needed, so no tunables are read here. The
    // string given to BuildBullet must equal a name in the bullets list, and std::ref keeps the
    // lambda from returning the object by value.
    engine::Template::Register(ProjectilePaths::Pistol, [] { return std::ref(BuildBullet("Pistol")); });
    engine::Template::Register(ProjectilePaths::Assault, [] { return std::ref(BuildBullet("Assault")); });
    engine::Template::Register(ProjectilePaths::Sniper, [] { return std::ref(BuildBullet("Sniper")); });
    engine::Template::Register(ProjectilePaths::SMG, [] { return std::ref(BuildBullet("SMG")); });
    engine::Template::Register(ProjectilePaths::Shotgun, [] { return std::ref(BuildShell()); });
    engine::Template::Register(ProjectilePaths::RPG, [] { return std::ref(BuildRocket()); });
    engine::Template::Register(ProjectilePaths::Grenade, [] { return std::ref(BuildGrenade()); });
    engine::Template::Register(ProjectilePaths::C4, [] { return std::ref(BuildC4()); });
    engine::Template::Register(ProjectilePaths::Ketchup, [] { return std::ref(BuildKetchup()); });
}

}  // namespace game
