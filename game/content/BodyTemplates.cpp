/*
 * Builds character bodies in code and registers the builders as templates under fixed paths. A
 * body starts from its look record: the skeleton is built first, because the figures, head volume,
 * hand targets and fist all hang on its bones or are skinned to them. The parts are then stored in
 * CharaAppear, which holds what is shown, and CharaBody, which holds what the body acts with.
 * Registration stores only the builders, so looks, sounds and linked templates are loaded when a
 * body is built. The list of names ties it together: its order is the body index, and each name
 * gives the template path, look and ragdoll.
 */
#include "game/content/BodyTemplates.h"

#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/anim/HumanoidSkeleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/character/BodySE.h"
#include "game/character/CharaAppear.h"
#include "game/character/CharaBody.h"
#include "game/character/FootStep.h"
#include "game/character/HeadCol.h"
#include "game/combat/Bullet.h"
#include "game/combat/MeleeCol.h"
#include "game/content/CarTemplates.h"
#include "game/content/FigureBuilder.h"
#include "game/content/FigureHeadMasks.h"
#include "game/content/FigureLooks.h"
#include "game/content/ProjectileTemplates.h"
#include "game/content/RagdollTemplates.h"

namespace game {

using Bone = engine::HumanoidSkeleton::Bone;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// [SECTION] placements (metres, local to the named bone)

constexpr float kHeadColRadius = 0.13f;
constexpr Vector3 kHeadCentre{0.0f, 0.11f, 0.0f};
// The fist's reach: a ball in front of the chest, outside the figure's own capsule.
constexpr float kPunchRadius = 0.22f;
// With the radius of 0.22 the ball reaches from z = 0.28 to z = 0.72 in front of the chest bone,
// with its centre 0.1 to the right.
constexpr Vector3 kPunchCentre{0.1f, 0.1f, 0.5f};
// Hands at rest, and holding the rocket launcher on the right shoulder.
constexpr Vector3 kLeftHandRest{-0.19f, -0.55f, 0.0f};
constexpr Vector3 kRightHandRest{0.19f, -0.55f, 0.0f};
constexpr Vector3 kRpgLeftHand{0.05f, 0.17f, 0.42f};
constexpr Vector3 kRpgLeftAngles{0.0f, 20.0f, -80.0f};
constexpr Vector3 kRpgRightHand{0.17f, 0.16f, 0.22f};
constexpr Vector3 kRpgRightAngles{0.0f, -10.0f, 80.0f};

constexpr const char* kSwingClip = "Audio/punch_swing";
constexpr const char* kPunchHitClip = "Audio/punch_hit";
constexpr const char* kStepClip = "Audio/step_walk";
constexpr const char* kBodyController = "Anim/CharaBody";

// Position and angles are local to the parent, so a point made under a bone follows the animation
// without being updated.
Transform& Point(const char* name, Transform& parent, const Vector3& local,
                 const Vector3& angles = Vector3::zero) {
    GameObject& go = GameObject::Create(name, &parent);
    go.transform().SetLocalPosition(local);
    go.transform().SetLocalEulerAngles(angles);
    return go.transform();
}

// What can hit a head: the default layer's thrown items and bombs, fists and bats, shots and the
// damagers of cars. The people's bodies, waypoints, sight volumes and the streets never meet it.
constexpr std::uint32_t kHitsHeads = (1u << engine::Layers::kDefault) | (1u << MeleeCol::MELEE_LAYER) |
                                     (1u << Bullet::BULLET_LAYER) | (1u << VEHICLE_DAMAGER_LAYER);

// [SECTION] body parts

void AddHead(GameObject& body, const engine::HumanoidSkeleton& skeleton, CharaAppear& appear) {
    Transform& headBone = *skeleton[Bone::Head];
    GameObject& headCol = GameObject::Create("HeadCol", &headBone);
    headCol.SetTag("Head");
    headCol.transform().SetLocalPosition(kHeadCentre);
    headCol.AddComponent<engine::SphereCollider>(Vector3::zero, kHeadColRadius).SetIsTrigger(true);
    auto& head = headCol.AddComponent<HeadCol>();
    head.selfRoot = body.transform();
    head.lm_HitBy = kHitsHeads;
    // Shares its centre with the hit ball, so a change to kHeadCentre moves the hit volume and the
    // place for masks together.
    appear.head = Point("HeadPoint", headBone, kHeadCentre);
}

// Returns the collider, not the object, because CharaBody keeps it as punchCol and the fist is
// switched through it.
engine::Collider& AddPunchCol(Transform& chest) {
    GameObject& fist = GameObject::Create("PunchCol", &chest);
    fist.transform().SetLocalPosition(kPunchCentre);
    auto& col = fist.AddComponent<engine::SphereCollider>(Vector3::zero, kPunchRadius);
    col.SetIsTrigger(true);
    // Built switched off: the fist touches nothing until the collider is enabled for a punch.
    col.SetEnabled(false);
    // A kinematic body of its own, so the volume also meets scenery that has none.
    auto& rb = fist.AddComponent<engine::Rigidbody>();
    rb.SetIsKinematic(true);
    rb.SetUseGravity(false);
    fist.AddComponent<engine::AudioSource>();
    auto& melee = fist.AddComponent<MeleeCol>();
    melee.type = MeleeCol::Type::Punch;
    melee.lm_Hits = MeleeHits();
    melee.clip = engine::Resources::Load<engine::AudioClip>(kPunchHitClip);
    return col;
}

// The two rest points become the IK targets at once. The launcher points are only stored in
// CharaBody, so the arms start at rest whatever weapon is used later.
void AddHands(CharaBody& charaBody, engine::FullBodyIK& ik, Transform& chest) {
    charaBody.target_leftHand = Point("Target_LeftHand", chest, kLeftHandRest);
    charaBody.target_rightHand = Point("Target_RightHand", chest, kRightHandRest);
    charaBody.Pos_RPG_Aim_LH = Point("Pos_RPG_Aim_LH", chest, kRpgLeftHand, kRpgLeftAngles);
    charaBody.Pos_RPG_Aim_RH = Point("Pos_RPG_Aim_RH", chest, kRpgRightHand, kRpgRightAngles);
    ik.leftHand.target = charaBody.target_leftHand;
    ik.rightHand.target = charaBody.target_rightHand;
}

// Adds one material per colour and one figure per entry, both in record order, so an index into
// the record is also an index into `appear`. Figures start with the first material, so a look that
// has figures needs at least one colour.
void AddFigures(GameObject& body, const engine::HumanoidSkeleton& skeleton, const BodyLook& look,
                CharaAppear& appear) {
    for (const engine::Color& color : look.materials) {
        appear.materials.push_back(FigureMaterial(color));
    }
    for (size_t i = 0; i < look.figures.size(); ++i) {
        const std::string name = "Figure_" + std::to_string(i);
        appear.figures.push_back(
            BuildFigure(body.transform(), name.c_str(), skeleton, look.figures[i], appear.materials.front()));
    }
}

// The audio source and BodySE are on every body built from a look; FootStep is added only when the
// look asks for it.
void AddSounds(GameObject& body, const BodyLook& look) {
    body.AddComponent<engine::AudioSource>();
    auto& se = body.AddComponent<BodySE>();
    se.clip_swing_punch = engine::Resources::Load<engine::AudioClip>(kSwingClip);
    if (!look.footSteps) {
        return;
    }
    body.AddComponent<FootStep>().step = engine::Resources::Load<engine::AudioClip>(kStepClip);
}

// [SECTION] the body

GameObject& BuildBody(const std::string& name) {
    GameObject& body = GameObject::Create("CharaBody_" + name);
    auto looks = engine::Resources::Load<FigureLooks>(FigureLooks::PATH);
    const BodyLook* look = looks ? looks->Find(name) : nullptr;
    // Without a look the body is still returned, with no skeleton, IK or CharaBody. The empty
    // CharaAppear stays so that code fetching that component, such as the car driver's builder,
    // finds one.
    if (!look) {
        engine::Log::Error("Body template '", name, "': no looks in ", FigureLooks::PATH, " (",
                           engine::Resources::LastError(), ")");
        body.AddComponent<CharaAppear>();
        return body;
    }
    // Must come before the parts below, which take their bones from it. The skeleton value is
    // local to this function, but the bones are objects under the body and stay.
    const engine::HumanoidSkeleton skeleton = engine::HumanoidSkeleton::Build(body.transform());
    auto& ik = body.AddComponent<engine::FullBodyIK>();
    skeleton.ConnectIK(ik);
    auto& appear = body.AddComponent<CharaAppear>();
    appear.skeleton = skeleton[Bone::Hips];
    AddFigures(body, skeleton, *look, appear);
    AddHead(body, skeleton, appear);

    auto& charaBody = body.AddComponent<CharaBody>();
    charaBody.ik = ik;
    AddHands(charaBody, ik, *skeleton[Bone::Chest]);
    charaBody.punchCol = AddPunchCol(*skeleton[Bone::Chest]);
    charaBody.exclamation = engine::Resources::Load<engine::Template>(EXCLAMATION_TEMPLATE);
    // Looked up by the same name as the body, so each body in the list needs a ragdoll template of
    // that name.
    charaBody.ragdollTemplate = engine::Resources::Load<engine::Template>(RagdollPath(name));

    body.AddComponent<engine::Animator>(engine::Resources::Load<engine::AnimatorController>(kBodyController));
    AddSounds(body, *look);
    return body;
}

// [SECTION] small templates

GameObject& BuildAimTarget() {
    return GameObject::Create("AimTarget");
}

// The bar covers heights 0.4 to 0.6 and the dot about 0.295 to 0.365, which leaves a small gap
// between them. The origin is below both, so the mark floats above the point it is placed at.
GameObject& BuildExclamation() {
    GameObject& mark = GameObject::Create("Exclamation");
    const auto yellow = FigureMaterial(engine::Color(1.0f, 0.85f, 0.1f));
    GameObject& bar = GameObject::Create("Bar", &mark.transform());
    bar.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    bar.transform().SetLocalScale({0.06f, 0.2f, 0.06f});
    bar.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, yellow);
    GameObject& dot = GameObject::Create("Dot", &mark.transform());
    dot.transform().SetLocalPosition({0.0f, 0.33f, 0.0f});
    dot.transform().SetLocalScale({0.07f, 0.07f, 0.07f});
    dot.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Sphere, yellow);
    return mark;
}

}  // namespace

const std::vector<std::string>& CharaBodyNames() {
    // The position in this list is the body index, so a new name belongs at the end; inserting one
    // earlier would shift the index of those after it.
    static const std::vector<std::string> names{"City", "Town", "Worker"};
    return names;
}

std::string CharaBodyPath(const std::string& name) {
    return "CharaBody/CharaBody_" + name;
}

// A template that cannot be loaded still takes its slot as a null entry, so later bodies keep
// their index.
std::vector<std::shared_ptr<const engine::Template>> LoadCharaBodyTemplates() {
    std::vector<std::shared_ptr<const engine::Template>> templates;
    for (const std::string& name : CharaBodyNames()) {
        templates.push_back(engine::Resources::Load<engine::Template>(CharaBodyPath(name)));
    }
    return templates;
}

void RegisterBodyTemplates() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    for (const std::string& name : CharaBodyNames()) {
        // The name is captured by copy because the builder runs later. std::ref keeps the result a
        // reference; a plain return from this lambda would try to copy the object.
        engine::Template::Register(CharaBodyPath(name), [name] { return std::ref(BuildBody(name)); });
    }
    engine::Template::Register(AIM_TARGET_TEMPLATE, [] { return std::ref(BuildAimTarget()); });
    engine::Template::Register(EXCLAMATION_TEMPLATE, [] { return std::ref(BuildExclamation()); });
    RegisterRagdollTemplates();
    RegisterHeadMaskTemplates();
}

}  // namespace game
