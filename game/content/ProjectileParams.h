#pragma once
// ProjectileParams: the tunable values of the bullet, explosive, melee and effect templates, loaded
// from "Tunables/Projectiles" (assets/Tunables/Projectiles.json) when a template is built.
// Distances in metres, speeds in metres per second, angles in degrees, damages in life points.

#include <string>
#include <vector>

#include "engine/core/JsonReader.h"
#include "game/combat/WeaponId.h"

namespace game {

struct ProjectileParams {
    /// One straight-flying bullet kind ("Bullet/" + name).
    struct BulletKind {
        std::string name;
        int weaponID = WeaponId::BareHands;
        float speed = 100.0f;    ///< > 0
        float damage = 10.0f;    ///< >= 0
        float radius = 0.05f;    ///< trigger sphere, > 0
        float smokeSize = 0.3f;  ///< >= 0
        void Read(const engine::JsonReader& r);
    };
    /// The shotgun shell: one pellet on the axis and the rest on a cone of `spread` around it.
    struct Shell {
        int pellets = 8;      ///< 1 .. 32
        float spread = 4.0f;  ///< half-angle of the cone, 0 .. 30
        BulletKind pellet;
        void Read(const engine::JsonReader& r);
    };
    /// A blast (Explosion fields).
    struct Blast {
        float range = 8.0f;        ///< > 0
        float baseDamage = 90.0f;  ///< >= 0
        float fxSize = 2.0f;       ///< > 0
        void Read(const engine::JsonReader& r);
    };
    struct Rocket {
        BulletKind body;
        Blast blast;
        void Read(const engine::JsonReader& r);
    };
    struct Grenade {
        float ThrowingAngle = 35.0f;  ///< 5 .. 85
        float mass = 0.4f;            ///< kg, > 0
        float radius = 0.08f;         ///< > 0
        Blast blast;
        void Read(const engine::JsonReader& r);
    };
    struct C4 {
        float mass = 0.5f;  ///< kg, > 0
        float size = 0.2f;  ///< edge of the box, > 0
        Blast blast;
        void Read(const engine::JsonReader& r);
    };
    /// A melee volume: sphere radius and hit-sound volume. Its damage is the fist's constant
    /// (MeleeCol::damage_punch) or the bat model's meleeDamage (WeaponModel/Bat), never a second value.
    struct Melee {
        float radius = 0.12f;  ///< > 0
        float vol = 0.5f;      ///< 0 .. 1
        void Read(const engine::JsonReader& r);
    };
    struct Trail {
        float baseSpeed = 720.0f;  ///< degrees per second, >= 0
        float length = 0.8f;       ///< > 0
        float width = 0.03f;       ///< > 0
        void Read(const engine::JsonReader& r);
    };

    std::vector<BulletKind> bullets;
    Shell shotgun;
    Rocket rocket;
    Grenade grenade;
    C4 c4;
    BulletKind ketchup;
    Melee punch;
    Melee bat;
    Trail trail;

    void Read(const engine::JsonReader& r);

    /// The values from the asset, or the built-in ones (with an error logged) when it cannot be read.
    static const ProjectileParams& Get();
};

}  // namespace game
