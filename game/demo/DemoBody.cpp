/*
 * Builds a humanoid skeleton under the given root and covers it with one skinned renderer. A table
 * of bones, radii and parts is turned into capsules and balls, each coloured through a shared
 * material per part. The head is added after the table, because its upper end needs an object of
 * its own. The skeleton is returned so that the caller can pose it.
 */
#include "game/demo/DemoBody.h"

#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace game {

using Bone = engine::HumanoidSkeleton::Bone;
using engine::Color;
using engine::Material;
using Shape = engine::SkinnedMeshRenderer::Shape;

namespace {

// The order is the index into the colours of PartMaterial, so a new or moved part needs the same
// change there.
enum class Part { Skin, Shirt, Trousers, Shoes };

struct SegmentDef {
    Bone start;
    Bone end;      // == start: a ball on start, or the tip given by `tip`
    float radius;  // metres
    Part part;
};

// The count must match the rows: too many fail to compile, while too few leave zeroed entries that
// would still be added as segments. Left and right rows mirror each other.
constexpr std::array<SegmentDef, 19> kSegments{{
    {Bone::Hips, Bone::Chest, 0.15f, Part::Shirt},
    {Bone::Chest, Bone::Neck, 0.165f, Part::Shirt},
    {Bone::Neck, Bone::Head, 0.05f, Part::Skin},
    {Bone::LeftShoulder, Bone::LeftUpperArm, 0.065f, Part::Shirt},
    {Bone::LeftUpperArm, Bone::LeftLowerArm, 0.06f, Part::Shirt},
    {Bone::LeftLowerArm, Bone::LeftHand, 0.048f, Part::Skin},
    {Bone::LeftHand, Bone::LeftHand, 0.055f, Part::Skin},
    {Bone::RightShoulder, Bone::RightUpperArm, 0.065f, Part::Shirt},
    {Bone::RightUpperArm, Bone::RightLowerArm, 0.06f, Part::Shirt},
    {Bone::RightLowerArm, Bone::RightHand, 0.048f, Part::Skin},
    {Bone::RightHand, Bone::RightHand, 0.055f, Part::Skin},
    {Bone::Hips, Bone::LeftUpperLeg, 0.1f, Part::Trousers},
    {Bone::LeftUpperLeg, Bone::LeftLowerLeg, 0.085f, Part::Trousers},
    {Bone::LeftLowerLeg, Bone::LeftFoot, 0.07f, Part::Trousers},
    {Bone::Hips, Bone::RightUpperLeg, 0.1f, Part::Trousers},
    {Bone::RightUpperLeg, Bone::RightLowerLeg, 0.085f, Part::Trousers},
    {Bone::RightLowerLeg, Bone::RightFoot, 0.07f, Part::Trousers},
    {Bone::LeftFoot, Bone::LeftFoot, 0.06f, Part::Shoes},
    {Bone::RightFoot, Bone::RightFoot, 0.06f, Part::Shoes},
}};

std::shared_ptr<const Material> PartMaterial(Part part) {
    // Created on the first call and then shared by all segments and bodies.
    static const std::array<std::shared_ptr<const Material>, 4> kMaterials{
        std::make_shared<const Material>(Color(0.93f, 0.76f, 0.62f)),
        std::make_shared<const Material>(Color(0.85f, 0.25f, 0.20f)),
        std::make_shared<const Material>(Color(0.20f, 0.25f, 0.45f)),
        std::make_shared<const Material>(Color(0.15f, 0.12f, 0.10f)),
    };
    return kMaterials[static_cast<std::size_t>(part)];
}

}  // namespace

engine::HumanoidSkeleton BuildDemoBody(engine::Transform& root) {
    engine::HumanoidSkeleton skeleton = engine::HumanoidSkeleton::Build(root);
    auto& body = root.gameObject().AddComponent<engine::SkinnedMeshRenderer>();
    body.rootBone = &root;
    for (const SegmentDef& def : kSegments) {
        // Equal bones mean no end, which selects a sphere: the LeftHand row gives a 0.055 m ball,
        // the LeftLowerArm row a capsule reaching to the hand.
        engine::Transform* end = def.end == def.start ? nullptr : skeleton[def.end];
        auto& seg =
            body.AddSegment(*skeleton[def.start], end, def.radius, end ? Shape::Capsule : Shape::Sphere);
        seg.material = PartMaterial(def.part);
    }
    // The head: a ball above the head bone, carried by it.
    auto& crown = engine::GameObject::Create("HeadTop", skeleton[Bone::Head]);
    // Table rows can name only bones, so this object supplies the tip.
    crown.transform().SetLocalPosition({0.0f, 0.12f, 0.0f});
    body.AddSegment(*skeleton[Bone::Head], &crown.transform(), 0.105f).material = PartMaterial(Part::Skin);
    return skeleton;
}

}  // namespace game
