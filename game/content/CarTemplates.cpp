/*
 * Reads the car data record and turns it into templates: complete cars, their burnt wrecks, the
 * holder that drives traffic, the seated driver and two particle effects. Registration stores
 * builders only; when one runs, Tunables supplies the record, or built-in values if it cannot be
 * loaded. BuildCar makes boxes, wheels, places and volumes in turn, fills CarBody and
 * VehicleStatus with references to them, and links the wreck and effects by path. Both the car and
 * holder builders set the collision rules first used by the physics world. Car positions share one
 * frame: origin on the ground under the middle, z forward, x to the right.
 */
#include "game/content/CarTemplates.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/character/CharaAppear.h"
#include "game/character/CharaSetter.h"
#include "game/combat/DamagerVehicle.h"
#include "game/combat/ObjCtrl.h"
#include "game/content/BodyTemplates.h"
#include "game/content/EffectTemplates.h"
#include "game/content/PlayerTemplate.h"
#include "game/foundation/LayerRules.h"
#include "game/npc/WP.h"
#include "game/player/ActionObj_GetIn.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/CarSE.h"
#include "game/vehicle/CharaInVehicle.h"
#include "game/vehicle/NPCarController.h"
#include "game/vehicle/NPCarGenerator.h"
#include "game/vehicle/PlayerCarController.h"
#include "game/vehicle/VehicleAppear.h"
#include "game/vehicle/VehicleBody_Dead.h"
#include "game/vehicle/VehicleFrontDetect.h"
#include "game/vehicle/VehicleStatus.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Resources;
using engine::Template;
using engine::Transform;
using engine::Vector3;

namespace {

// [SECTION] data

constexpr const char* kTunablesPath = "Tunables/Cars";
// The two effect paths are used twice, when the templates are registered and when BuildCar loads
// them for VehicleStatus, so both uses must go through these constants.
constexpr const char* kSmokePath = "Effect/CarSmoke";
constexpr const char* kFirePath = "Effect/DyingFire";
constexpr const char* kEngineClip = "Audio/engine_hum";

/// A centred box in the car's frame (origin on the ground under the car's middle, z forward).
struct CarBox {
    std::string part;  // paint, cargo, glass, light, tail, trim
    Vector3 center;
    Vector3 size;
    // Solid boxes become colliders on the car, and they are the only boxes the wreck keeps. A car
    // with none would have no body to hit and an empty wreck shell.
    bool solid = false;
    void Read(const engine::JsonReader& r) {
        r.Field("part", part);
        r.Field("center", center);
        r.Field("size", size);
        r.Optional("solid", solid);
        // Written as "not above 0" so that a NaN is refused along with zero and negative sizes.
        // The sizes serve as both mesh scale and collider size.
        if (!(size.x > 0.0f && size.y > 0.0f && size.z > 0.0f)) {
            r.Fail("size", "every size must be above 0");
        }
    }
};

// A box without a look, used for the trigger areas. Unlike CarBox it does not check its sizes.
struct Volume {
    Vector3 center;
    Vector3 size;
    void Read(const engine::JsonReader& r) {
        r.Field("center", center);
        r.Field("size", size);
    }
};

/// One car template's record.
struct CarRecord {
    std::string name;
    float life = 100.0f;
    float speed_player_max_fwd = 0.0f, speed_player_max_bwd = 0.0f,
          rotSpeed_player = 0.0f;                      // drive units, °/s
    float speed_npc_min = 0.0f, speed_npc_max = 0.0f;  // m/s
    float hitDamage = 0.0f;
    float length = 4.0f, width = 1.8f;  // m
    std::vector<CarBox> boxes;
    // wheelTrack is the distance from the middle line to a wheel, not from wheel to wheel: 0.8
    // puts the wheels at x = -0.8 and x = 0.8. The wheel centre sits at height wheelRadius, so the
    // tyre just touches the ground.
    float wheelRadius = 0.35f, wheelWidth = 0.25f, wheelTrack = 0.8f, frontAxle = 1.4f;
    // The z of each rear axle. Every entry adds a wheel on both sides, so two entries give four
    // rear wheels and, with the front pair, six in all.
    std::vector<float> rearAxles;
    Vector3 sitPos, wheelGrip, getOutPos, getOffRayStart, dyingFirePos;
    float dyingFireSize = 1.0f;
    Volume getInTrigger, ceiling;
    std::vector<Color> paints;

    // The range checks run last because they compare fields with each other and need all of them
    // filled.
    void Read(const engine::JsonReader& r) {
        r.Field("name", name);
        r.Field("life", life);
        r.Field("speed_player_max_fwd", speed_player_max_fwd);
        r.Field("speed_player_max_bwd", speed_player_max_bwd);
        r.Field("rotSpeed_player", rotSpeed_player);
        r.Field("speed_npc_min", speed_npc_min);
        r.Field("speed_npc_max", speed_npc_max);
        r.Field("hitDamage", hitDamage);
        r.Field("length", length);
        r.Field("width", width);
        r.Field("boxes", boxes);
        r.Field("wheelRadius", wheelRadius);
        r.Field("wheelWidth", wheelWidth);
        r.Field("wheelTrack", wheelTrack);
        r.Field("frontAxle", frontAxle);
        r.Field("rearAxles", rearAxles);
        r.Field("sitPos", sitPos);
        r.Field("wheelGrip", wheelGrip);
        r.Field("getOutPos", getOutPos);
        r.Field("getOffRayStart", getOffRayStart);
        r.Field("getInTrigger", getInTrigger);
        r.Field("ceiling", ceiling);
        r.Field("dyingFirePos", dyingFirePos);
        r.Field("dyingFireSize", dyingFireSize);
        r.Field("paints", paints);
        Check(r);
    }

    void Check(const engine::JsonReader& r) const {
        if (!(life > 0.0f)) {
            r.Fail("life", "must be above 0");
        }
        if (!(speed_player_max_fwd > 0.0f) || speed_player_max_bwd < 0.0f || rotSpeed_player < 0.0f) {
            r.Fail("speed_player_max_fwd", "the forward limit must be above 0, the others not below 0");
        }
        if (speed_npc_min < 0.0f || speed_npc_max < speed_npc_min) {
            r.Fail("speed_npc_min", "expected 0 <= speed_npc_min <= speed_npc_max");
        }
        // BuildBoxes gives painted boxes the first material of this list, so an empty list would
        // leave nothing to take.
        if (paints.empty()) {
            r.Fail("paints", "needs at least one colour");
        }
    }
};

// One set of values shared by the wrecks of all cars; the shape and wheel places come from the
// car's own record.
struct WreckTunables {
    float mass = 1500.0f, partMass = 8.0f;  // kg
    float blastRange = 8.0f, blastDamage = 120.0f, blastFxSize = 3.0f;
    Color color{0.12f, 0.11f, 0.1f, 1.0f};
    float fireSeconds = 12.0f;
    void Read(const engine::JsonReader& r) {
        r.Field("mass", mass);
        r.Field("partMass", partMass);
        r.Field("blastRange", blastRange);
        r.Field("blastDamage", blastDamage);
        r.Field("blastFxSize", blastFxSize);
        r.Field("color", color);
        r.Field("fireSeconds", fireSeconds);
        if (!(mass > 0.0f && partMass > 0.0f && blastRange > 0.0f)) {
            r.Fail("mass", "masses and the blast range must be above 0");
        }
    }
};

/// The object `key` of `r` as a reader of its own.
engine::JsonReader Section(const engine::JsonReader& r, const char* key) {
    // Both tests come before the node is used: the key must exist and hold an object, since the
    // caller goes on to read named fields from it.
    if (!r.Has(key) || !r.node()[key].is_object()) {
        r.Fail(key, "expected an object");
    }
    // The new reader carries the file and the section's key, so an error inside the section can
    // still say where it happened.
    return engine::JsonReader(r.node()[key], r.file(), key);
}

// The whole data file. The driving values are gathered from three of its sections (driving, camera
// and traffic) into one struct, which is what LoadDrivingTunables hands out.
struct CarTunables {
    DrivingTunables driving;
    float holderTriggerRadius = 0.3f;
    Vector3 sensorSize{1.2f, 1.0f, 2.4f};
    WreckTunables wreck;
    std::vector<CarRecord> cars;

    void Read(const engine::JsonReader& r) {
        ReadDriving(Section(r, "driving"));
        ReadCamera(Section(r, "camera"));
        // This section is split up: the turning speed joins the driving values, while the trigger
        // radius and sensor size stay here for BuildHolder and BuildVolumes.
        const engine::JsonReader traffic = Section(r, "traffic");
        traffic.Field("speed_rot", driving.speed_rot);
        traffic.Field("holderTriggerRadius", holderTriggerRadius);
        traffic.Field("sensorSize", sensorSize);
        r.Field("wreck", wreck);
        r.Field("cars", cars);
        // The registered builders dereference the result of Find without testing it, so the names
        // checked here must match those in RegisterCarTemplates. A new car name has to be added in
        // both places.
        for (const char* name : {"CarMedium", "Truck"}) {
            if (!Find(name)) {
                r.Fail("cars", std::string("misses the car ") + name);
            }
        }
    }
    void ReadDriving(const engine::JsonReader& r) {
        r.Field("accelSpeed", driving.accelSpeed);
        r.Field("reversePower", driving.reversePower);
        r.Field("wheelSpeedFactor", driving.wheelSpeedFactor);
        r.Field("capsuleRadius", driving.capsuleRadius);
        r.Field("capsuleHeight", driving.capsuleHeight);
        r.Field("maxVol_drive_Player", driving.maxVol_drive_Player);
        r.Field("maxVol_drive_NPC", driving.maxVol_drive_NPC);
        if (!(driving.accelSpeed > 0.0f) || driving.reversePower < 1) {
            r.Fail("accelSpeed", "accelSpeed must be above 0 and reversePower at least 1");
        }
    }
    void ReadCamera(const engine::JsonReader& r) {
        r.Field("minAngle", driving.minAngle);
        r.Field("maxAngle", driving.maxAngle);
        r.Field("speed_v", driving.speed_v);
        r.Field("speed_h", driving.speed_h);
        r.Field("cameraOffset", driving.cameraOffset);
        r.Field("cameraPitch", driving.cameraPitch);
    }
    // Returns the first record with the name, so a later duplicate is ignored. The pointer goes
    // into `cars` and holds only while that vector is unchanged.
    const CarRecord* Find(const std::string& name) const {
        for (const CarRecord& car : cars) {
            if (car.name == name) {
                return &car;
            }
        }
        return nullptr;
    }
};

// Asks Resources on every call instead of keeping the result, so a failed load is tried again the
// next time. The reference returned for a loaded record relies on the Resources cache keeping it
// alive after the local pointer is gone.
const CarTunables& Tunables() {
    static const CarTunables fallback = [] {
        CarTunables t;
        CarRecord car;
        car.name = "CarMedium";
        car.speed_player_max_fwd = 1200.0f;
        car.paints = {Color(0.6f, 0.6f, 0.6f, 1.0f)};
        // One solid painted box stands for the whole car: 1.8 wide, 4.2 long and from 0.35 to 1.25
        // above the ground. Both names get this same record, so Find succeeds for either of them.
        car.boxes = {{"paint", {0.0f, 0.8f, 0.0f}, {1.8f, 0.9f, 4.2f}, true}};
        t.cars = {car, car};
        t.cars[1].name = "Truck";
        return t;
    }();
    if (auto loaded = Resources::Load<CarTunables>(kTunablesPath)) {
        return *loaded;
    }
    static bool told = false;  // every car asks: say it once
    if (!told) {
        told = true;
        engine::Log::Error("Car templates: cannot use ", kTunablesPath, " (", Resources::LastError(),
                           "); built-in values");
    }
    return fallback;
}

void DefineLayers() {
    engine::Layers::Define(VEHICLE_LAYER, VEHICLE_LAYER_NAME);
    engine::Layers::Define(VEHICLE_TRIGGER_LAYER, VEHICLE_TRIGGER_LAYER_NAME);
    engine::Layers::Define(VEHICLE_DAMAGER_LAYER, VEHICLE_DAMAGER_LAYER_NAME);
    engine::Layers::Define(VEHICLE_REACH_LAYER, VEHICLE_REACH_LAYER_NAME);
}

/// The collision rules of the car layers, in the current runtime's physics world.
void IgnoreWaypoints() {
    // This one pair serves as the sign that all the rules below are already set in the current
    // physics world. Setting the same pair elsewhere beforehand would make this function skip the
    // rest.
    if (engine::Physics::GetIgnoreLayerCollision(VEHICLE_LAYER, WP::WP_LAYER)) {
        return;
    }
    engine::Physics::IgnoreLayerCollision(VEHICLE_LAYER, WP::WP_LAYER);
    engine::Physics::IgnoreLayerCollision(VEHICLE_TRIGGER_LAYER, WP::WP_LAYER);
    engine::Physics::IgnoreLayerCollision(VEHICLE_TRIGGER_LAYER, VEHICLE_TRIGGER_LAYER);
    // The damager ignores waypoints and all three other kinds of car volume, itself included.
    // Without this a car's damager would overlap its own body, which lies inside it.
    for (int layer : {WP::WP_LAYER, VEHICLE_LAYER, VEHICLE_TRIGGER_LAYER, VEHICLE_DAMAGER_LAYER}) {
        engine::Physics::IgnoreLayerCollision(VEHICLE_DAMAGER_LAYER, layer);
    }
    // The reach layer is the counterpart of the rules above: it meets waypoints and nothing else,
    // so the holder's sphere can find them while the car body passes through.
    LayerRules::MeetOnly(VEHICLE_REACH_LAYER, 1u << WP::WP_LAYER);
}

// [SECTION] pieces

std::shared_ptr<const engine::Material> Paint(const Color& color, float glow = 0.0f) {
    // Makes a new material on each call. A glow above 0 also makes the colour emissive, with the
    // glow as its intensity; at 0 the emission is left at its defaults.
    auto m = std::make_shared<engine::Material>(color);
    if (glow > 0.0f) {
        m->emissionColor = color;
        m->emissionIntensity = glow;
    }
    return m;
}

GameObject& Point(const char* name, Transform& parent, const Vector3& local, float yaw = 0.0f) {
    GameObject& go = GameObject::Create(name, &parent);
    go.transform().SetLocalPosition(local);
    go.transform().SetLocalRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
    return go;
}

// The size is applied as the object's scale, so anything parented to a shape would be stretched
// with it. That is why wheels and loose parts use an unscaled parent with the shape below it.
GameObject& Shape(const std::string& name, Transform& parent, engine::PrimitiveType type,
                  const Vector3& center, const Vector3& size,
                  std::shared_ptr<const engine::Material> material) {
    GameObject& go = GameObject::Create(name, &parent);
    go.transform().SetLocalPosition(center);
    go.transform().SetLocalScale(size);
    go.AddComponent<engine::MeshRenderer>(type, std::move(material));
    return go;
}

// The object itself is placed at the centre and its collider is centred on it, so moving the
// object moves the volume.
GameObject& TriggerBox(const char* name, Transform& parent, const Vector3& center, const Vector3& size,
                       int layer) {
    GameObject& go = Point(name, parent, center);
    go.SetLayer(layer);
    go.AddComponent<engine::BoxCollider>(Vector3::zero, size).SetIsTrigger(true);
    return go;
}

// A name that matches none of the cases gets the dark trim colour. Painted boxes do not come
// through here; BuildBoxes gives them a body colour.
std::shared_ptr<const engine::Material> PartMaterial(const std::string& part) {
    if (part == "glass") {
        return Paint(Color(0.12f, 0.16f, 0.22f, 1.0f));
    }
    if (part == "light") {
        return Paint(Color(1.0f, 0.95f, 0.75f, 1.0f), 1.5f);
    }
    if (part == "tail") {
        return Paint(Color(0.85f, 0.05f, 0.05f, 1.0f), 0.8f);
    }
    if (part == "cargo") {
        return Paint(Color(0.82f, 0.82f, 0.8f, 1.0f));
    }
    return Paint(Color(0.12f, 0.12f, 0.13f, 1.0f));  // trim
}

/// The boxes of the car: painted ones under "Shell" (VehicleAppear), the rest directly; solid boxes
/// also become colliders on the root.
void BuildBoxes(GameObject& root, const CarRecord& car) {
    GameObject& shell = GameObject::Create("Shell", &root.transform());
    auto& appear = shell.AddComponent<VehicleAppear>();
    for (const Color& c : car.paints) {
        appear.materials.push_back(Paint(c));
    }
    int i = 0;
    for (const CarBox& box : car.boxes) {
        const bool painted = box.part == "paint";
        Transform& parent = painted ? shell.transform() : root.transform();
        // The counter runs over all boxes, not per part, which keeps the names distinct: paint,
        // glass, paint become paint_0, glass_1 and paint_2.
        Shape(box.part + "_" + std::to_string(i++), parent, engine::PrimitiveType::Box, box.center, box.size,
              painted ? appear.materials.front() : PartMaterial(box.part));
        if (box.solid) {
            // The collider goes on the unscaled root with the box's own centre and size. Put on
            // the shape object, it would be scaled by the size a second time.
            root.AddComponent<engine::BoxCollider>(box.center, box.size);
        }
    }
}

/// A wheel at `local`: the object spun about its x axis, a tyre (a cylinder lying along x) and a hub
/// bar that shows the spin.
Transform& Wheel(Transform& parent, const std::string& name, const Vector3& local, const CarRecord& car) {
    GameObject& wheel = Point(name.c_str(), parent, local);
    // For a radius of 0.35 the tyre is 0.7 across and the hub bar about 0.15 by 0.56. The bar is
    // 0.02 wider than the tyre, so it shows 0.01 on each side.
    const float d = car.wheelRadius * 2.0f;
    GameObject& tyre = Shape("Tyre", wheel.transform(), engine::PrimitiveType::Cylinder, Vector3::zero,
                             {d, car.wheelWidth, d}, Paint(Color(0.06f, 0.06f, 0.06f, 1.0f)));
    // The cylinder stands along y, so a quarter turn about z lays it along x, the wheel's axle.
    // The turn is on the tyre only and leaves the wheel object's own rotation free for spinning.
    tyre.transform().SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    Shape("Hub", wheel.transform(), engine::PrimitiveType::Box, Vector3::zero,
          {car.wheelWidth + 0.02f, d * 0.22f, d * 0.8f}, Paint(Color(0.7f, 0.7f, 0.72f, 1.0f)));
    return wheel.transform();
}

void BuildWheels(GameObject& root, CarBody& body, const CarRecord& car) {
    // The left side is finished before the right, so `wheels` holds the left front, left rear,
    // right front and right rear wheels in that order.
    for (float side : {-1.0f, 1.0f}) {
        const std::string tag = side < 0.0f ? "L" : "R";
        GameObject& mount = Point(("FrontWheelParent_" + tag).c_str(), root.transform(),
                                  {side * car.wheelTrack, car.wheelRadius, car.frontAxle});
        body.frontWheelParents.emplace_back(&mount.transform());
        // A front wheel sits at zero under its mount. Turning the mount and spinning the wheel are
        // then two separate rotations that do not disturb each other.
        body.wheels.emplace_back(&Wheel(mount.transform(), "Wheel_F" + tag, Vector3::zero, car));
        // Starts again for each side, so Wheel_R0L and Wheel_R0R are the two ends of the same
        // axle.
        int axle = 0;
        for (float z : car.rearAxles) {
            body.wheels.emplace_back(&Wheel(root.transform(), "Wheel_R" + std::to_string(axle++) + tag,
                                            {side * car.wheelTrack, car.wheelRadius, z}, car));
        }
    }
}

void BuildPlaces(GameObject& root, CarBody& body, const CarRecord& car) {
    Transform& t = root.transform();
    body.sitPos = Point("SitPos", t, car.sitPos).transform();
    // The hands are placed 0.18 to either side of the steering wheel's grip point, so the record
    // needs only one position for both.
    body.lefthandPos = Point("LeftHandPos", t, car.wheelGrip + Vector3(-0.18f, 0.0f, 0.0f)).transform();
    body.righthandPos = Point("RightHandPos", t, car.wheelGrip + Vector3(0.18f, 0.0f, 0.0f)).transform();
    // The door is on the left: the exit point and the door check face out of it.
    body.getOutPos = Point("GetOutPos", t, car.getOutPos, -90.0f).transform();
    body.getOffDetectRayStart = Point("GetOffDetectRayStart", t, car.getOffRayStart, -90.0f).transform();
    // Starts from the default raycast layers and takes out the player, the car being driven and
    // the waypoints, so none of these counts as an obstacle when the way out is checked.
    body.lm_ExceptOnlyCollision = engine::Physics::kDefaultRaycastLayers & ~(1u << PLAYER_LAYER) &
                                  ~(1u << PlayerCarController::DRIVEN_LAYER) & ~(1u << WP::WP_LAYER);
}

void BuildVolumes(GameObject& root, CarBody& body, const CarRecord& car, const CarTunables& t) {
    Transform& r = root.transform();
    GameObject& getIn =
        TriggerBox("GetInCol", r, car.getInTrigger.center, car.getInTrigger.size, engine::Layers::kDefault);
    getIn.AddComponent<ActionObj_GetIn>();
    body.col_getIn = getIn;
    GameObject& ceiling =
        TriggerBox("Ceiling", r, car.ceiling.center, car.ceiling.size, VEHICLE_TRIGGER_LAYER);
    ceiling.SetTag("CarCeiling");
    // Built inactive; CarBody keeps the reference through which it can be switched on.
    ceiling.SetActive(false);
    body.col_ceiling = ceiling;
    // Places the sensor with its back face on the front of the car. For a length of 4 and a size
    // of 1.2 by 1 by 2.4 the centre is at y = 0.9, z = 3.2, so it covers z from 2 to 4.4 and
    // starts 0.4 above the ground.
    const Vector3 sensorAt{0.0f, 0.4f + t.sensorSize.y * 0.5f, car.length * 0.5f + t.sensorSize.z * 0.5f};
    TriggerBox("FrontDetect", r, sensorAt, t.sensorSize, VEHICLE_TRIGGER_LAYER)
        .AddComponent<VehicleFrontDetect>();
    // A skin around the body, clear of the road, that hurts what the moving car runs into.
    const Vector3 skin{car.width + 0.3f, 1.0f, car.length + 0.3f};
    // The skin stands out 0.15 beyond the car on each side, so a width of 1.8 gives 2.1. In height
    // it covers 0.45 to 1.45.
    GameObject& damager =
        TriggerBox("Damager", r, {0.0f, 0.45f + skin.y * 0.5f, 0.0f}, skin, VEHICLE_DAMAGER_LAYER);
    auto& hurt = damager.AddComponent<DamagerVehicle>();
    hurt.damage = car.hitDamage;
    hurt.source = Damager::Source::NPC;
    // BuildCar later finds this child by its name, so the name must stay the same in both places.
    // The x scale carries the fire size from the record.
    GameObject& fire = Point("DyingFirePos", r, car.dyingFirePos);
    fire.transform().SetLocalScale({car.dyingFireSize, 1.0f, 1.0f});
}

// The order matters: the boxes come first, then CarBody, whose fields the next three calls fill,
// and VehicleStatus last because it looks up a child that BuildVolumes creates.
GameObject& BuildCar(const CarRecord& car, const CarTunables& t) {
    GameObject& root = GameObject::Create(car.name);
    root.SetTag("VehicleBody");
    root.SetLayer(VEHICLE_LAYER);
    BuildBoxes(root, car);
    auto& body = root.AddComponent<CarBody>();
    BuildWheels(root, body, car);
    BuildPlaces(root, body, car);
    BuildVolumes(root, body, car, t);

    auto& status = root.AddComponent<VehicleStatus>();
    status.life = car.life;
    status.speed_player_max_fwd = car.speed_player_max_fwd;
    status.speed_player_max_bwd = car.speed_player_max_bwd;
    status.rotSpeed_player = car.rotSpeed_player;
    status.speed_npc_min = car.speed_npc_min;
    status.speed_npc_max = car.speed_npc_max;
    status.smokeTemplate = Resources::Load<Template>(kSmokePath);
    status.dyingFireTemplate = Resources::Load<Template>(kFirePath);
    // Must match the path under which RegisterCarTemplates registers the wreck, which is this
    // prefix and the car's name.
    status.deadBody = Resources::Load<Template>("Cars/DeadBody_" + car.name);
    status.dyingFirePos = root.transform().Find("DyingFirePos");
    root.AddComponent<ObjCtrl>();

    auto& engineSound = root.AddComponent<engine::AudioSource>();
    engineSound.clip = Resources::Load<engine::AudioClip>(kEngineClip);
    engineSound.loop = true;
    engineSound.playOnAwake = true;
    engineSound.spatial = true;
    engineSound.minDistance = 4.0f;
    engineSound.maxDistance = 60.0f;
    // The looped hum starts with the car but silently, so the sound is already running when the
    // volume is raised from 0.
    engineSound.volume = 0.0f;
    auto& se = root.AddComponent<CarSE>();
    se.maxVol_drive_Player = t.driving.maxVol_drive_Player;
    se.maxVol_drive_NPC = t.driving.maxVol_drive_NPC;
    // Called at the end, once the wheels, places and volumes the body refers to exist.
    body.SetState_Free();
    return root;
}

// [SECTION] wrecks

GameObject& BuildWreck(const CarRecord& car, const WreckTunables& w) {
    // Builds the wreck from the same record as the car, so the two match in shape and place when
    // one replaces the other. Only the solid boxes are used, all in one burnt material.
    GameObject& wreck = GameObject::Create("DeadBody_" + car.name);
    wreck.SetTag("DeadVehicle");
    auto& rb = wreck.AddComponent<engine::Rigidbody>();
    rb.SetMass(w.mass);
    const auto burnt = Paint(w.color);
    for (const CarBox& box : car.boxes) {
        if (box.solid) {
            Shape("Burnt", wreck.transform(), engine::PrimitiveType::Box, box.center, box.size * 0.97f,
                  burnt);
            // Uses the same shrunken size as the visible box, so mesh and collider agree: a box
            // 4.2 long becomes about 4.07.
            wreck.AddComponent<engine::BoxCollider>(box.center, box.size * 0.97f);
        }
    }
    auto& blast = wreck.AddComponent<VehicleBody_Dead>();
    blast.range = w.blastRange;
    blast.baseDamage = w.blastDamage;
    blast.fxSize = w.blastFxSize;
    blast.fxTemplate = Resources::Load<Template>(EffectPaths::Blast);
    blast.seTemplate = Resources::Load<Template>(EffectPaths::BlastSE_Rocket);
    // Loose parts: the wheels and the bonnet, each a small body of its own once the wreck starts.
    const float d = car.wheelRadius * 2.0f;
    // These are the positions BuildWheels uses, so each loose wheel starts where the car's wheel
    // was. A change to the wheel layout there has to be repeated here.
    std::vector<Vector3> places;
    for (float side : {-1.0f, 1.0f}) {
        places.push_back({side * car.wheelTrack, car.wheelRadius, car.frontAxle});
        for (float z : car.rearAxles) {
            places.push_back({side * car.wheelTrack, car.wheelRadius, z});
        }
    }
    int i = 0;
    for (const Vector3& at : places) {
        GameObject& part = Point(("Part_Wheel" + std::to_string(i++)).c_str(), wreck.transform(), at);
        // A box the size of the tyre stands in for the cylinder, so the mesh matches the box
        // collider added next. The part object stays unscaled and carries the collider and rigid
        // body.
        Shape("Tyre", part.transform(), engine::PrimitiveType::Box, Vector3::zero, {car.wheelWidth, d, d},
              burnt);
        part.AddComponent<engine::BoxCollider>(Vector3::zero, Vector3{car.wheelWidth, d, d});
        part.AddComponent<engine::Rigidbody>().SetMass(w.partMass);
        blast.parts.emplace_back(&part.transform());
    }
    // Lies at height 1.3 and ahead of the middle by 0.35 of the length: z = 1.4 for a car 4 long.
    // It joins the wheels in `blast.parts`.
    GameObject& bonnet = Point("Part_Bonnet", wreck.transform(), {0.0f, 1.3f, car.length * 0.35f});
    const Vector3 panel{car.width * 0.8f, 0.06f, 1.0f};
    Shape("Panel", bonnet.transform(), engine::PrimitiveType::Box, Vector3::zero, panel, burnt);
    bonnet.AddComponent<engine::BoxCollider>(Vector3::zero, panel);
    bonnet.AddComponent<engine::Rigidbody>().SetMass(w.partMass);
    blast.parts.emplace_back(&bonnet.transform());

    GameObject& fire = Point("Fire", wreck.transform(), {0.0f, 1.2f, 0.0f});
    auto& flames = fire.AddComponent<engine::ParticleSystem>();
    // Burns once for fireSeconds and then stops emitting. At 40 particles a second living 0.9
    // seconds, about 36 are in the air at a time, fading to transparent.
    flames.loop = false;
    flames.duration = w.fireSeconds;
    flames.emissionRate = 40.0f;
    flames.startLifetime = 0.9f;
    flames.startSpeed = 2.0f;
    flames.startSize = 0.8f;
    flames.shapeRadius = car.width * 0.4f;
    flames.startColor = Color(1.0f, 0.5f, 0.1f, 1.0f);
    flames.endColorFactor = Color(0.2f, 0.2f, 0.2f, 0.0f);
    return wreck;
}

// [SECTION] traffic holder and driver

GameObject& BuildHolder(const CarTunables& t) {
    // The body's solid colliders join the holder's rigid body, which takes the holder's layer: on
    // VEHICLE_LAYER they never meet a waypoint; the small sphere on its own layer does.
    GameObject& holder = GameObject::Create("NPCarHolder");
    holder.SetLayer(VEHICLE_LAYER);
    auto& rb = holder.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity: the holder is moved by code, and the physics neither pushes
    // it nor lets it fall.
    rb.SetIsKinematic(true);
    rb.SetUseGravity(false);
    // Also called here because a holder may be built before any car, and its body must already
    // ignore waypoints.
    IgnoreWaypoints();
    GameObject& reach = Point("WaypointReach", holder.transform(), {0.0f, 0.5f, 0.0f});
    // Needs a layer of its own because the holder's layer ignores waypoints, and this trigger is
    // what should meet them.
    reach.SetLayer(VEHICLE_REACH_LAYER);
    reach.AddComponent<engine::SphereCollider>(Vector3::zero, t.holderTriggerRadius).SetIsTrigger(true);
    auto& controller = holder.AddComponent<NPCarController>();
    controller.speed_rot = t.driving.speed_rot;
    // Last: its Init (at the holder's wake) hands the built body to the controller.
    holder.AddComponent<NPCarGenerator>().type = CarGenerator::Type::Random;
    return holder;
}

GameObject& BuildDriver() {
    GameObject& root = GameObject::Create("CharaVehicle_City");
    auto bodyTemplate = Resources::Load<Template>(std::string(CharaSetter::CHARA_BODY_CITY));
    auto& chara = root.AddComponent<CharaInVehicle>();
    // Without the body template the driver is an object with CharaInVehicle alone, whose
    // charaAppear stays unset.
    if (!bodyTemplate) {
        engine::Log::Error("CharaVehicle_City: no body template '", CharaSetter::CHARA_BODY_CITY, "'");
        return root;
    }
    GameObject& body = engine::Instantiate(*bodyTemplate, &root.transform());
    chara.charaAppear = body.GetComponent<CharaAppear>();
    // A seated driver is part of the car: bullets and blasts hit the car, not the figure.
    for (engine::Collider* col : body.GetComponentsInChildren<engine::Collider>(true)) {
        col->SetEnabled(false);
    }
    return root;
}

// [SECTION] effects

GameObject& BuildCarSmoke() {
    GameObject& go = GameObject::Create("CarSmoke");
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    ps.loop = false;
    ps.duration = 2.5f;
    ps.emissionRate = 14.0f;
    ps.startLifetime = 1.2f;
    ps.startSpeed = 0.8f;
    ps.startSize = 0.5f;
    ps.endSizeFactor = 2.5f;
    ps.gravityModifier = -0.05f;
    ps.startColor = Color(0.35f, 0.35f, 0.35f, 0.7f);
    engine::Destroy(go, 4.0f);
    return go;
}

// Unlike the smoke this loops and sets no removal time, so it burns until its owner destroys it.
// About 21 particles are alive at once: 30 a second for 0.7 seconds.
GameObject& BuildDyingFire() {
    GameObject& go = GameObject::Create("DyingFire");
    auto& ps = go.AddComponent<engine::ParticleSystem>();
    ps.loop = true;
    ps.emissionRate = 30.0f;
    ps.startLifetime = 0.7f;
    ps.startSpeed = 1.6f;
    ps.startSize = 0.45f;
    ps.shapeRadius = 0.3f;
    ps.coneAngle = 15.0f;
    ps.startColor = Color(1.0f, 0.45f, 0.08f, 1.0f);
    ps.endColorFactor = Color(0.3f, 0.3f, 0.3f, 0.0f);
    return go;
}

}  // namespace

void RegisterCarTemplates() {
    // Stands before the once-only guard, so the layer names are defined on every call while the
    // templates are registered just once.
    DefineLayers();
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    // The values are read when a template is built (assets need a runtime; Resources caches them).
    for (const char* name : {"CarMedium", "Truck"}) {
        // The builders run long after this loop, so each takes its own copy of the name.
        const std::string n = name;
        Template::Register(CarGenerator::TEMPLATE_FOLDER + n, [n]() -> GameObject& {
            IgnoreWaypoints();
            // Find is dereferenced directly: both the loaded record and the built-in one contain
            // these two names.
            return BuildCar(*Tunables().Find(n), Tunables());
        });
        Template::Register("Cars/DeadBody_" + n, [n]() -> GameObject& {
            return BuildWreck(*Tunables().Find(n), Tunables().wreck);
        });
    }
    Template::Register(NPCAR_HOLDER_TEMPLATE, []() -> GameObject& { return BuildHolder(Tunables()); });
    Template::Register(VehicleBody::CHARA_TEMPLATE, []() -> GameObject& { return BuildDriver(); });
    Template::Register(kSmokePath, []() -> GameObject& { return BuildCarSmoke(); });
    Template::Register(kFirePath, []() -> GameObject& { return BuildDyingFire(); });
}

// Gives the same driving values the car builders use, including the built-in ones when the record
// cannot be loaded.
const DrivingTunables& LoadDrivingTunables() {
    return Tunables().driving;
}

}  // namespace game
