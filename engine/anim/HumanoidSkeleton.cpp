/*
 * Builds, finds and reads skeletons from one constant table that gives each bone its name, parent
 * and rest offset. Build creates the objects and Find looks them up by the same names, both
 * filling the refs in table order, so a bone's enum value indexes the table, the refs and a
 * Resolved array alike. Resolve turns the refs into plain pointers for one moment, and ConnectIK
 * passes the spine, head and arm bones to the IK component.
 */
#include "engine/anim/HumanoidSkeleton.h"

#include <string>

#include "engine/anim/BodyPoser.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

using Bone = HumanoidSkeleton::Bone;

// Rows must stand in the order of the Bone enum, for Def indexes by enum value and checks nothing.
struct BoneDef {
    std::string_view name;
    Bone parent;
    // Offsets add up along the parents while rotations are identity: a wrist rests at 0.98 + 0.10
    // + 0.20 + 0.19 - 0.29 - 0.26 = 0.92 m.
    Vector3 rest;  // metres from the parent; proportions of a 1.8 m adult
};

// Feet on the ground (y 0), head top at about 1.8 m, arms hanging with the wrists near 0.9 m.
constexpr std::array<BoneDef, HumanoidSkeleton::kBoneCount> kBones{{
    {"Hips", Bone::Hips, {0.0f, 0.98f, 0.0f}},
    {"Spine", Bone::Hips, {0.0f, 0.10f, 0.0f}},
    {"Chest", Bone::Spine, {0.0f, 0.20f, 0.0f}},
    {"Neck", Bone::Chest, {0.0f, 0.24f, 0.0f}},
    {"Head", Bone::Neck, {0.0f, 0.10f, 0.01f}},
    {"LeftShoulder", Bone::Chest, {-0.05f, 0.19f, 0.0f}},
    {"LeftUpperArm", Bone::LeftShoulder, {-0.14f, 0.0f, 0.0f}},
    {"LeftLowerArm", Bone::LeftUpperArm, {0.0f, -0.29f, 0.0f}},
    {"LeftHand", Bone::LeftLowerArm, {0.0f, -0.26f, 0.0f}},
    {"RightShoulder", Bone::Chest, {0.05f, 0.19f, 0.0f}},
    {"RightUpperArm", Bone::RightShoulder, {0.14f, 0.0f, 0.0f}},
    {"RightLowerArm", Bone::RightUpperArm, {0.0f, -0.29f, 0.0f}},
    {"RightHand", Bone::RightLowerArm, {0.0f, -0.26f, 0.0f}},
    {"LeftUpperLeg", Bone::Hips, {-0.10f, -0.05f, 0.0f}},
    {"LeftLowerLeg", Bone::LeftUpperLeg, {0.0f, -0.44f, 0.0f}},
    {"LeftFoot", Bone::LeftLowerLeg, {0.0f, -0.43f, 0.0f}},
    {"RightUpperLeg", Bone::Hips, {0.10f, -0.05f, 0.0f}},
    {"RightLowerLeg", Bone::RightUpperLeg, {0.0f, -0.44f, 0.0f}},
    {"RightFoot", Bone::RightLowerLeg, {0.0f, -0.43f, 0.0f}},
}};

const BoneDef& Def(Bone b) {
    return kBones[static_cast<size_t>(b)];
}

}  // namespace

std::string_view HumanoidSkeleton::BoneName(Bone b) {
    return Def(b).name;
}
// A walk up the parents has to stop at Hips, or it would repeat forever.
HumanoidSkeleton::Bone HumanoidSkeleton::Parent(Bone b) {
    return Def(b).parent;
}
Vector3 HumanoidSkeleton::RestPosition(Bone b) {
    return Def(b).rest;
}

bool HumanoidSkeleton::complete() const {
    Resolved resolved;
    return Resolve(resolved);
}

bool HumanoidSkeleton::Resolve(Resolved& out) const {
    bool all = true;
    // Goes on past a missing bone, so the output is filled completely even when the result is
    // false.
    for (size_t i = 0; i < bones.size(); ++i) {
        out[i] = bones[i].get();
        all = all && out[i];
    }
    return all;
}

HumanoidSkeleton HumanoidSkeleton::Build(Transform& root) {
    Runtime::Current().Get<BodyPoser>();  // a runtime with bodies poses them every frame
    HumanoidSkeleton s;
    // Parents come before children in the table, so each parent exists when its child is made.
    for (size_t i = 0; i < kBones.size(); ++i) {
        const BoneDef& def = kBones[i];
        // The table names Hips as its own parent, whose ref is still null here, so index 0 hangs
        // under the root instead.
        Transform* parent = i == 0 ? &root : s.bones[static_cast<size_t>(def.parent)].get();
        GameObject& bone = GameObject::Create(std::string(def.name), parent);
        bone.transform().SetLocalPosition(def.rest);
        s.bones[i] = &bone.transform();
    }
    return s;
}

HumanoidSkeleton HumanoidSkeleton::Find(Transform& root) {
    HumanoidSkeleton s;
    for (size_t i = 0; i < kBones.size(); ++i) {
        s.bones[i] = root.FindDeep(kBones[i].name);
    }
    return s;
}

// A missing bone is passed on as null, replacing whatever the component held.
void HumanoidSkeleton::ConnectIK(FullBodyIK& ik) const {
    ik.head = (*this)[Bone::Head];
    ik.neck = (*this)[Bone::Neck];
    ik.spine = (*this)[Bone::Spine];
    ik.chest = (*this)[Bone::Chest];
    ik.leftUpperArm = (*this)[Bone::LeftUpperArm];
    ik.leftLowerArm = (*this)[Bone::LeftLowerArm];
    ik.leftHandBone = (*this)[Bone::LeftHand];
    ik.rightUpperArm = (*this)[Bone::RightUpperArm];
    ik.rightLowerArm = (*this)[Bone::RightLowerArm];
    ik.rightHandBone = (*this)[Bone::RightHand];
}

}  // namespace engine
