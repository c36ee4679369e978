/*
 * Turns the limb table below into a jointed physics skeleton and registers a factory for each
 * character body name. When a factory runs, the root gets its components, the looks of that body
 * are fetched, the bones are made, the limb bones receive colliders and bodies, joints tie them
 * together and the figures are built over the same skeleton. Bodies must exist before joints,
 * because a joint points at the body of the parent limb. The layer is set last, in one walk over
 * the finished tree, so that bones and figures both get it.
 */
#include "game/content/RagdollTemplates.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/HumanoidSkeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/character/CharaAppear.h"
#include "game/character/Ragdoll.h"
#include "game/content/BodyTemplates.h"
#include "game/content/FigureBuilder.h"
#include "game/content/FigureLooks.h"

namespace game {

using Bone = engine::HumanoidSkeleton::Bone;
using engine::GameObject;
using engine::Vector3;

namespace {

enum class Shape { Box, Capsule, Sphere };
// None is for the limb that the others hang from, Ball becomes a CharacterJoint and Hinge a
// HingeJoint with limits.
enum class JointKind { None, Ball, Hinge };

/// One limb: a body on `bone` with a shape in the bone's frame, joined at the bone's origin to the
/// limb of `parent`.
struct LimbDef {
    Bone bone;
    Shape shape;
    Vector3 centre;  // metres, local to the bone
    Vector3 size;    // Box: full extents; Capsule: (radius, height, 0); Sphere: (radius, 0, 0)
    float mass;      // kilograms
    JointKind joint;
    // Must itself be a row of the table, since only those bones get a Rigidbody to connect to. The
    // hips name themselves here, which has no effect because their joint kind is None.
    Bone parent;
};

// Arm and leg capsules are centred half their height below the bone's origin, so that they hang
// from the joint: an upper arm 0.29 high sits at -0.145. The masses add up to 63 kg: 30 for the
// trunk and head, 9 for the arms, 24 for the legs. The array size must follow the number of rows,
// as a size too large would add zeroed limbs.
constexpr std::array<LimbDef, 11> kLimbs{{
    {Bone::Hips, Shape::Box, {0.0f, 0.05f, 0.0f}, {0.26f, 0.2f, 0.2f}, 10.0f, JointKind::None, Bone::Hips},
    {Bone::Chest, Shape::Box, {0.0f, 0.1f, 0.0f}, {0.26f, 0.28f, 0.2f}, 15.0f, JointKind::Ball, Bone::Hips},
    {Bone::Head, Shape::Sphere, {0.0f, 0.11f, 0.0f}, {0.12f, 0.0f, 0.0f}, 5.0f, JointKind::Ball, Bone::Chest},
    {Bone::LeftUpperArm,
     Shape::Capsule,
     {0.0f, -0.145f, 0.0f},
     {0.055f, 0.29f, 0.0f},
     2.5f,
     JointKind::Ball,
     Bone::Chest},
    {Bone::LeftLowerArm,
     Shape::Capsule,
     {0.0f, -0.15f, 0.0f},
     {0.045f, 0.3f, 0.0f},
     2.0f,
     JointKind::Hinge,
     Bone::LeftUpperArm},
    {Bone::RightUpperArm,
     Shape::Capsule,
     {0.0f, -0.145f, 0.0f},
     {0.055f, 0.29f, 0.0f},
     2.5f,
     JointKind::Ball,
     Bone::Chest},
    {Bone::RightLowerArm,
     Shape::Capsule,
     {0.0f, -0.15f, 0.0f},
     {0.045f, 0.3f, 0.0f},
     2.0f,
     JointKind::Hinge,
     Bone::RightUpperArm},
    {Bone::LeftUpperLeg,
     Shape::Capsule,
     {0.0f, -0.22f, 0.0f},
     {0.075f, 0.44f, 0.0f},
     7.0f,
     JointKind::Ball,
     Bone::Hips},
    {Bone::LeftLowerLeg,
     Shape::Capsule,
     {0.0f, -0.24f, 0.0f},
     {0.06f, 0.48f, 0.0f},
     5.0f,
     JointKind::Hinge,
     Bone::LeftUpperLeg},
    {Bone::RightUpperLeg,
     Shape::Capsule,
     {0.0f, -0.22f, 0.0f},
     {0.075f, 0.44f, 0.0f},
     7.0f,
     JointKind::Ball,
     Bone::Hips},
    {Bone::RightLowerLeg,
     Shape::Capsule,
     {0.0f, -0.24f, 0.0f},
     {0.06f, 0.48f, 0.0f},
     5.0f,
     JointKind::Hinge,
     Bone::RightUpperLeg},
}};

constexpr const char* kRagdollController = "Anim/Ragdoll";

// A Shape value added without a case here would leave its limb with no collider.
void AddShape(GameObject& limb, const LimbDef& def) {
    switch (def.shape) {
        case Shape::Box:
            limb.AddComponent<engine::BoxCollider>(def.centre, def.size);
            return;
        case Shape::Capsule:
            limb.AddComponent<engine::CapsuleCollider>(def.centre, def.size.x, def.size.y, 1);
            return;
        case Shape::Sphere:
            limb.AddComponent<engine::SphereCollider>(def.centre, def.size.x);
            return;
    }
}

// Looks up the parent's body on the parent bone, so it may run only after the first pass of
// AddLimbs.
void AddJoint(GameObject& limb, const LimbDef& def, const engine::HumanoidSkeleton& skeleton) {
    engine::Rigidbody* parentBody = skeleton[def.parent]->gameObject().GetComponent<engine::Rigidbody>();
    switch (def.joint) {
        case JointKind::None:
            return;
        case JointKind::Ball: {
            auto& joint = limb.AddComponent<engine::CharacterJoint>();
            // The axis points from the joint along the limb. The chest and head shapes lie above
            // their bone's origin (centres at y 0.1 and 0.11), while the arms and legs lie below
            // theirs.
            joint.axis = def.bone == Bone::Chest || def.bone == Bone::Head ? Vector3::up : Vector3::down;
            joint.connectedBody = parentBody;
            return;
        }
        case JointKind::Hinge: {
            auto& joint = limb.AddComponent<engine::HingeJoint>();
            joint.axis = Vector3::right;
            joint.useLimits = true;
            joint.minAngle = 0.0f;
            joint.maxAngle = 140.0f;
            joint.connectedBody = parentBody;
            return;
        }
    }
}

// Works in two passes so that each parent body is there when a joint asks for it. The rows can
// therefore stand in any order.
void AddLimbs(const engine::HumanoidSkeleton& skeleton) {
    for (const LimbDef& def : kLimbs) {
        GameObject& limb = skeleton[def.bone]->gameObject();
        limb.SetTag("Ragdoll");
        AddShape(limb, def);
        limb.AddComponent<engine::Rigidbody>().SetMass(def.mass);
    }
    for (const LimbDef& def : kLimbs) {
        AddJoint(skeleton[def.bone]->gameObject(), def, skeleton);
    }
}

// Covers the object itself and then its descendants by recursion. Children added after this call
// would keep their own layer.
void SetLayerTree(GameObject& go) {
    go.SetLayer(RAGDOLL_LAYER);
    for (engine::Transform* child : go.transform().children()) {
        SetLayerTree(child->gameObject());
    }
}

GameObject& BuildRagdoll(const std::string& name) {
    GameObject& root = GameObject::Create("Ragdoll_" + name);
    root.SetTag("Ragdoll");
    auto& appear = root.AddComponent<CharaAppear>();
    auto& ragdoll = root.AddComponent<Ragdoll>();
    root.AddComponent<engine::Animator>(
        engine::Resources::Load<engine::AnimatorController>(kRagdollController));
    auto looks = engine::Resources::Load<FigureLooks>(FigureLooks::PATH);
    const BodyLook* look = looks ? looks->Find(name) : nullptr;
    // Catches both a looks asset that did not load and one without an entry for this body. The
    // caller still gets a valid object, but one without limbs or figures and not yet on the
    // ragdoll layer.
    if (!look) {
        engine::Log::Error("Ragdoll template '", name, "': no looks in ", FigureLooks::PATH);
        return root;
    }
    ragdoll.delayTime = look->ragdollDelayTime;
    const engine::HumanoidSkeleton skeleton = engine::HumanoidSkeleton::Build(root.transform());
    AddLimbs(skeleton);
    // The first colour matters most here: the figures below are built with materials.front(), so a
    // look with figures must list at least one colour.
    for (const engine::Color& color : look->materials) {
        appear.materials.push_back(FigureMaterial(color));
    }
    for (size_t i = 0; i < look->figures.size(); ++i) {
        const std::string figureName = "Figure_" + std::to_string(i);
        appear.figures.push_back(BuildFigure(root.transform(), figureName.c_str(), skeleton, look->figures[i],
                                             appear.materials.front()));
    }
    SetLayerTree(root);
    return root;
}

}  // namespace

std::string RagdollPath(const std::string& bodyName) {
    return "Ragdoll/Ragdoll_" + bodyName;
}

void RegisterRagdollTemplates() {
    // Stands before the early return, so the layer is named on each call while the templates are
    // registered only on the first.
    engine::Layers::Define(RAGDOLL_LAYER, RAGDOLL_LAYER_NAME);
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    for (const std::string& name : CharaBodyNames()) {
        // The name is captured by copy because the factory runs after the loop variable is gone.
        // std::ref is needed since a lambda's deduced return type would otherwise drop the
        // reference and ask for a copy of the object.
        engine::Template::Register(RagdollPath(name), [name] { return std::ref(BuildRagdoll(name)); });
    }
}

}  // namespace game
