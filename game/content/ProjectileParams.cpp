#include "game/content/ProjectileParams.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace game {

namespace {

void InRange(const engine::JsonReader& r, const char* key, float& out, float lo, float hi) {
    r.Field(key, out);
    if (!(out >= lo && out <= hi)) {
        r.Fail(key, "out of range");
    }
}

void Positive(const engine::JsonReader& r, const char* key, float& out) {
    r.Field(key, out);
    if (!(out > 0.0f)) {
        r.Fail(key, "must be greater than 0");
    }
}

constexpr float kLarge = 1.0e6f;

}  // namespace

void ProjectileParams::BulletKind::Read(const engine::JsonReader& r) {
    r.Optional("name", name);
    r.Optional("weaponID", weaponID);
    if (!WeaponId::InRange(weaponID)) {
        r.Fail("weaponID", "expected a weapon id from 0 to " + std::to_string(WeaponId::Max));
    }
    InRange(r, "speed", speed, 0.0f, kLarge);
    InRange(r, "damage", damage, 0.0f, kLarge);
    Positive(r, "radius", radius);
    InRange(r, "smokeSize", smokeSize, 0.0f, 100.0f);
}

void ProjectileParams::Shell::Read(const engine::JsonReader& r) {
    r.Field("pellets", pellets);
    if (pellets < 1 || pellets > 32) {
        r.Fail("pellets", "expected 1 to 32");
    }
    InRange(r, "spread", spread, 0.0f, 30.0f);
    r.Field("pellet", pellet);
}

void ProjectileParams::Blast::Read(const engine::JsonReader& r) {
    Positive(r, "range", range);
    InRange(r, "baseDamage", baseDamage, 0.0f, kLarge);
    Positive(r, "fxSize", fxSize);
}

void ProjectileParams::Rocket::Read(const engine::JsonReader& r) {
    r.Field("body", body);
    r.Field("blast", blast);
}

void ProjectileParams::Grenade::Read(const engine::JsonReader& r) {
    InRange(r, "ThrowingAngle", ThrowingAngle, 5.0f, 85.0f);
    Positive(r, "mass", mass);
    Positive(r, "radius", radius);
    r.Field("blast", blast);
}

void ProjectileParams::C4::Read(const engine::JsonReader& r) {
    Positive(r, "mass", mass);
    Positive(r, "size", size);
    r.Field("blast", blast);
}

void ProjectileParams::Melee::Read(const engine::JsonReader& r) {
    Positive(r, "radius", radius);
    r.Optional("damage", damage);
    if (!(damage >= 0.0f && damage <= kLarge)) {
        r.Fail("damage", "out of range");
    }
    InRange(r, "vol", vol, 0.0f, 1.0f);
}

void ProjectileParams::Trail::Read(const engine::JsonReader& r) {
    InRange(r, "baseSpeed", baseSpeed, 0.0f, kLarge);
    Positive(r, "length", length);
    Positive(r, "width", width);
}

void ProjectileParams::Read(const engine::JsonReader& r) {
    r.Field("bullets", bullets);
    for (const BulletKind& kind : bullets) {
        if (kind.name.empty()) {
            r.Fail("bullets", "every bullet needs a name");
        }
    }
    r.Field("shotgun", shotgun);
    r.Field("rocket", rocket);
    r.Field("grenade", grenade);
    r.Field("c4", c4);
    r.Field("ketchup", ketchup);
    r.Field("punch", punch);
    r.Field("bat", bat);
    r.Field("trail", trail);
}

const ProjectileParams& ProjectileParams::Get() {
    if (auto loaded = engine::Resources::Load<ProjectileParams>("Tunables/Projectiles")) {
        return *loaded;
    }
    engine::Log::Error("Projectile templates: cannot use Tunables/Projectiles (",
                       engine::Resources::LastError(), "); using the built-in values");
    static const ProjectileParams fallback;
    return fallback;
}

}  // namespace game
