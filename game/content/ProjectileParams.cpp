/*
 * Reads the projectile tunables from JSON, checking each number against its allowed range, and
 * hands them out through one accessor. The top-level Read descends into the nested records, each
 * of which reads its own fields, so a range is stated once even where a record type is used
 * several times. If the asset cannot be loaded, the defaults from the struct definitions are used.
 */
#include "game/content/ProjectileParams.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace game {

namespace {

constexpr float kLarge = 1.0e6f;

}  // namespace

void ProjectileParams::BulletKind::Read(const engine::JsonReader& r) {
    // The name and weaponID may be left out because this record also describes the pellet, the
    // rocket body and the ketchup shot, which are reached as members and not by name.
    r.Optional("name", name);
    r.Optional("weaponID", weaponID, engine::JsonRange::In(0, WeaponId::Max));
    r.Field("speed", speed, engine::JsonRange::In(0.0f, kLarge));
    r.Field("damage", damage, engine::JsonRange::In(0.0f, kLarge));
    r.Field("radius", radius, engine::JsonRange::Positive());
    r.Field("smokeSize", smokeSize, engine::JsonRange::In(0.0f, 100.0f));
}

void ProjectileParams::Shell::Read(const engine::JsonReader& r) {
    // At least one pellet is required, so a shell always has the one on its axis. PelletAngles
    // divides by the count minus one, but only for later pellets, which exist from a count of two
    // upwards.
    r.Field("pellets", pellets, engine::JsonRange::In(1, 32));
    r.Field("spread", spread, engine::JsonRange::In(0.0f, 30.0f));
    r.Field("pellet", pellet);
}

void ProjectileParams::Blast::Read(const engine::JsonReader& r) {
    r.Field("range", range, engine::JsonRange::Positive());
    r.Field("baseDamage", baseDamage, engine::JsonRange::In(0.0f, kLarge));
    r.Field("fxSize", fxSize, engine::JsonRange::Positive());
}

void ProjectileParams::Rocket::Read(const engine::JsonReader& r) {
    r.Field("body", body);
    r.Field("blast", blast);
}

void ProjectileParams::Grenade::Read(const engine::JsonReader& r) {
    r.Field("ThrowingAngle", ThrowingAngle, engine::JsonRange::In(5.0f, 85.0f));
    r.Field("mass", mass, engine::JsonRange::Positive());
    r.Field("radius", radius, engine::JsonRange::Positive());
    r.Field("blast", blast);
}

void ProjectileParams::C4::Read(const engine::JsonReader& r) {
    r.Field("mass", mass, engine::JsonRange::Positive());
    r.Field("size", size, engine::JsonRange::Positive());
    r.Field("blast", blast);
}

void ProjectileParams::Melee::Read(const engine::JsonReader& r) {
    r.Field("radius", radius, engine::JsonRange::Positive());
    r.Field("vol", vol, engine::JsonRange::In(0.0f, 1.0f));
}

void ProjectileParams::Trail::Read(const engine::JsonReader& r) {
    r.Field("baseSpeed", baseSpeed, engine::JsonRange::In(0.0f, kLarge));
    r.Field("length", length, engine::JsonRange::Positive());
    r.Field("width", width, engine::JsonRange::Positive());
}

void ProjectileParams::Read(const engine::JsonReader& r) {
    r.Field("bullets", bullets);
    // Runs after the list is read and covers this list alone: BuildBullet selects an entry by
    // comparing names, so an unnamed one could never be picked.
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
    // Static, so the returned reference stays valid until the program ends. It is built on the
    // first failure and reused, but the error is logged on every failing call.
    static const ProjectileParams fallback;
    return fallback;
}

}  // namespace game
