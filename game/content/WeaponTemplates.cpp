/*
 * Turns a table of weapon names into registered builders for weapon model objects. When a builder
 * runs, it loads the weapon's value record, creates the root in its hand pose, adds the drawn body
 * and muzzle, then the parts its kind calls for. Fill finally copies the remaining values into the
 * model component, whichever class that is. A record that cannot be loaded leaves a model with
 * default values instead of stopping the build.
 */
#include "game/content/WeaponTemplates.h"

#include <array>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/MeleeCol.h"
#include "game/combat/RPGModel.h"
#include "game/combat/WeaponModel.h"
#include "game/content/ProjectileTemplates.h"
#include "game/content/WeaponModelParam.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

// Selects the model class and extra parts: Launcher gets an RPGModel and a rocket, Melee may get a
// hit volume, Gun gets neither.
enum class Kind { Gun, Launcher, Melee };

struct WeaponTemplateDef {
    const char* name;  // asset name: "Weapons/" + name and "WeaponModel/" + name
    Kind kind;
};

// Grenade and C4 are of kind Gun because they need no extra part. Keep the array size equal to the
// number of rows: a spare entry would have a null name, which must not be appended to a string.
constexpr std::array<WeaponTemplateDef, 9> kWeaponTemplates{{
    {"Pistol", Kind::Gun},
    {"Assault1", Kind::Gun},
    {"Shotgun1", Kind::Gun},
    {"SniperRifle", Kind::Gun},
    {"SMG", Kind::Gun},
    {"RPG", Kind::Launcher},
    {"Grenade", Kind::Gun},
    {"C4", Kind::Gun},
    {"Bat", Kind::Melee},
}};

/// Clip path of the bat's hit sound.
constexpr const char* kBatHitClip = "Audio/bat_hit";

// Returns a copy of the record, or the defaults after logging the error. Defaults include 0 melee
// damage, so a bat whose record fails to load is built without a HitBox.
WeaponModelParam LoadParam(const std::string& name) {
    if (auto loaded = engine::Resources::Load<WeaponModelParam>("WeaponModel/" + name)) {
        return *loaded;
    }
    engine::Log::Error("Weapon template ", name, ": cannot use WeaponModel/", name, " (",
                       engine::Resources::LastError(), "); the model has no values");
    return WeaponModelParam{};
}

// An empty path means the weapon has no such template, so nothing is looked up and the result is
// null.
std::shared_ptr<const engine::Template> LoadTemplate(const std::string& path) {
    return path.empty() ? nullptr : engine::Resources::Load<engine::Template>(path);
}

std::shared_ptr<const engine::Material> Paint(const Vector3& rgb) {
    return std::make_shared<const engine::Material>(engine::Color{rgb.x, rgb.y, rgb.z, 1.0f});
}

GameObject& Part(const char* name, GameObject& parent, const Vector3& local) {
    GameObject& part = GameObject::Create(name, &parent.transform());
    part.transform().SetLocalPosition(local);
    return part;
}

void BuildBody(GameObject& root, const WeaponModelParam& p) {
    GameObject& body = Part("Body", root, Vector3::zero);
    // Only this child is scaled. The same scale on the root would also stretch the muzzle's
    // offset, the support grip and the hit volume.
    body.transform().SetLocalScale(p.size);
    body.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, Paint(p.color));
}

void BuildRocket(GameObject& root, RPGModel& model, const WeaponModelParam& p) {
    GameObject& rocket = Part("Rocket", root, p.rocket);
    rocket.transform().SetLocalScale({0.1f, 0.1f, 0.3f});
    rocket.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, Paint({0.45f, 0.5f, 0.3f}));
    model.rocket = rocket;
}

void BuildHitBox(GameObject& root, const WeaponModelParam& p) {
    // The object stays at the model's origin; the offset from the record goes into the collider's
    // centre instead.
    GameObject& hit = Part("HitBox", root, Vector3::zero);
    auto& body = hit.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the volume goes where the model is moved and is neither
    // pulled down nor pushed away by contacts.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& box = hit.AddComponent<engine::BoxCollider>(p.hitBox, p.hitBoxSize);
    box.SetIsTrigger(true);
    box.SetEnabled(false);  // the swing's "on" event opens it
    hit.AddComponent<engine::AudioSource>();
    auto& melee = hit.AddComponent<MeleeCol>();
    melee.type = MeleeCol::Type::Bat;
    melee.lm_Hits = MeleeHits();
    melee.damage = p.meleeDamage;
    melee.clip = engine::Resources::Load<engine::AudioClip>(kBatHitClip);
}

// Copies the record into the model, shared by all kinds. It passes the back and aim poses but not
// the hand pose, which BuildWeapon has already set on the root.
void Fill(WeaponModel& model, GameObject& muzzle, const WeaponModelParam& p) {
    model.aimReach = p.aimReach;
    // Without a grip in the record no child is made and the model's supportGrip is left unset.
    if (p.hasSupportGrip) {
        model.supportGrip = Part("SupportGrip", model.gameObject(), p.supportGrip).transform();
    }
    model.equipPos_back = p.backPos;
    model.equipRot_back = p.backRot;
    model.aimPos = p.aimPos;
    model.aimRot = p.aimRot;
    model.muzzle = muzzle.transform();
    // The same muzzle transform serves as the aimed one, so moving the muzzle in a record also
    // moves the point used for aiming.
    model.aimTransform = muzzle.transform();
    model.bullet = LoadTemplate(p.bullet);
    model.muzzleFlash = LoadTemplate(p.muzzleFlash);
    if (!p.se_shot.empty()) {
        model.se_shot = engine::Resources::Load<engine::AudioClip>(p.se_shot);
    }
    model.vol_shot = p.vol_shot;
    model.serialShotInterval = p.serialShotInterval;
    model.waitTime = p.waitTime;
    model.recoilAmount = p.recoilAmount;
}

GameObject& BuildWeapon(const WeaponTemplateDef& def) {
    const WeaponModelParam p = LoadParam(def.name);
    GameObject& root = GameObject::Create(std::string("Weapon_") + def.name);
    root.transform().SetLocalPosition(p.handPos);
    root.transform().SetLocalRotation(engine::Quaternion::Euler(p.handRot));
    BuildBody(root, p);
    GameObject& muzzle = Part("Muzzle", root, p.muzzle);
    // Points to the base class, so that Fill can treat an RPGModel and a plain WeaponModel alike.
    WeaponModel* model = nullptr;
    if (def.kind == Kind::Launcher) {
        auto& rpg = root.AddComponent<RPGModel>();
        BuildRocket(root, rpg, p);
        model = &rpg;
    } else {
        model = &root.AddComponent<WeaponModel>();
    }
    // Both conditions count: a gun with meleeDamage in its record gets no hit volume, nor does a
    // melee weapon with 0 damage.
    if (def.kind == Kind::Melee && p.meleeDamage > 0.0f) {
        BuildHitBox(root, p);
    }
    Fill(*model, muzzle, p);
    return root;
}

}  // namespace

void RegisterWeaponTemplates() {
    // Makes later calls return at once, so no path is registered twice.
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    for (const WeaponTemplateDef& def : kWeaponTemplates) {
        // Each builder keeps its own copy of the table row. The record is read when the builder
        // runs, not at registration, so a bad file is reported only then.
        engine::Template::Register(std::string("Weapons/") + def.name,
                                   [def]() -> GameObject& { return BuildWeapon(def); });
    }
}

}  // namespace game
