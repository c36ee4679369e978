/*
 * Registers builders for the short-lived effects of combat: particle bursts, some with a light,
 * and blast sounds. The visual effects share BuildBurst, which turns a row of numbers into a
 * particle object that removes itself. Registration only hands over the functions, keyed by the
 * paths in EffectPaths.
 */
#include "game/content/EffectTemplates.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"

namespace game {

using engine::Color;
using engine::GameObject;

namespace {

// One burst of particles, removed after `lifeSeconds`.
struct Burst {
    // The builders below fill these fields by position, so adding or moving one shifts the meaning
    // of the values after it in every row.
    const char* name;
    int count;
    float lifetime;  // seconds per particle
    float speed;     // m/s
    float size;      // m
    float gravity;   // share of gravity
    float cone;      // degrees
    Color color;
    float lifeSeconds;
};

GameObject& BuildBurst(const Burst& b) {
    GameObject& go = GameObject::Create(b.name);
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    ps.loop = false;
    ps.duration = 0.05f;
    // With no steady emission and no looping, the particles come from the single burst alone.
    ps.emissionRate = 0.0f;
    ps.burstCount = b.count;
    ps.startLifetime = b.lifetime;
    ps.startSpeed = b.speed;
    ps.startSize = b.size;
    ps.gravityModifier = b.gravity;
    ps.coneAngle = b.cone;
    ps.startColor = b.color;
    // Removes the whole object, with any light added to it. Every row here gives the object longer
    // than its particles: smoke has 1.5 s against 0.8 s, the muzzle flash 0.05 s against 0.04 s. A
    // shorter time would cut the particles off.
    engine::Destroy(go, b.lifeSeconds);
    return go;
}

void AddFlashLight(GameObject& go, Color color, float intensity, float range) {
    auto& light = go.AddComponent<engine::Light>(engine::Light::Type::Point);
    light.color = color;
    light.intensity = intensity;
    light.range = range;
}

GameObject& BuildBlood() {
    return BuildBurst({"Blood", 14, 0.5f, 2.5f, 0.06f, 1.0f, 60.0f, Color(0.6f, 0.0f, 0.0f, 1.0f), 1.0f});
}

GameObject& BuildSmoke() {
    // The slightly negative gravity share makes the smoke drift upwards.
    return BuildBurst({"Smoke", 10, 0.8f, 0.8f, 0.25f, -0.05f, 45.0f, Color(0.6f, 0.6f, 0.6f, 0.8f), 1.5f});
}

// A flash lights the gun and the ground at the shooter's feet for a moment: about two metres, dim
// enough that the ground keeps its colour, gone after 0.05 s.
GameObject& BuildMuzzleFlash() {
    GameObject& go = BuildBurst(
        {"MuzzleFlash", 6, 0.04f, 3.0f, 0.12f, 0.0f, 20.0f, Color(1.0f, 0.85f, 0.4f, 1.0f), 0.05f});
    AddFlashLight(go, Color(1.0f, 0.8f, 0.4f, 1.0f), 0.6f, 2.5f);
    return go;
}

GameObject& BuildBlast() {
    // At 6 m/s for 0.9 s, a particle travels about 5.4 m before drag or gravity is counted. The
    // object and its light stay for 2 s.
    GameObject& go =
        BuildBurst({"Blast", 48, 0.9f, 6.0f, 0.6f, -0.1f, 180.0f, Color(1.0f, 0.55f, 0.15f, 1.0f), 2.0f});
    AddFlashLight(go, Color(1.0f, 0.6f, 0.2f, 1.0f), 4.0f, 15.0f);
    return go;
}

// Builds a sound-only object, separate from the visual blast, so each weapon can have its own clip
// with the same explosion. The clip name is added to "Audio/", giving for example
// "Audio/blast_grenade". Unlike BuildBurst, it sets no timed removal.
GameObject& BuildBlastSE(const char* name, const char* clip) {
    GameObject& go = GameObject::Create(name);
    auto& aud = go.AddComponent<engine::AudioSource>();
    aud.clip = engine::Resources::Load<engine::AudioClip>(std::string("Audio/") + clip);
    aud.spatial = true;
    aud.minDistance = 5.0f;
    aud.maxDistance = 200.0f;
    aud.playOnAwake = true;
    return go;
}

}  // namespace

void RegisterEffectTemplates() {
    // std::ref keeps the result a reference; a plain return from a lambda without a declared
    // return type would try to copy the GameObject.
    engine::Template::Register(EffectPaths::Blood, [] { return std::ref(BuildBlood()); });
    engine::Template::Register(EffectPaths::Smoke, [] { return std::ref(BuildSmoke()); });
    engine::Template::Register(EffectPaths::MuzzleFlash, [] { return std::ref(BuildMuzzleFlash()); });
    engine::Template::Register(EffectPaths::Blast, [] { return std::ref(BuildBlast()); });
    engine::Template::Register(EffectPaths::BlastSE_Grenade,
                               [] { return std::ref(BuildBlastSE("BlastSE_Grenade", "blast_grenade")); });
    engine::Template::Register(EffectPaths::BlastSE_Rocket,
                               [] { return std::ref(BuildBlastSE("BlastSE_Rocket", "blast_rocket")); });
}

}  // namespace game
