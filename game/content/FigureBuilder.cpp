/*
 * Builds a drawn person as one skinned mesh laid over an existing skeleton. BuildFigure walks a
 * fixed table of limbs, scales each radius by the look's build and picks a shape and a material,
 * then AddHead adds the skull and hair on extra transforms hung from the head bone. Colours from
 * the look go through FigureMaterial, whose cache is shared by all figures, while shirt segments
 * carry no material of their own and fall back to the renderer's.
 */
#include "game/content/FigureBuilder.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/content/FigureLooks.h"

namespace game {

using Bone = engine::HumanoidSkeleton::Bone;
using Shape = engine::SkinnedMeshRenderer::Shape;

namespace {

// Chooses which colour of the look a segment takes. Shirt is the exception: it maps to no colour
// in FigureLook.
enum class Part { Skin, Shirt, Trousers, Shoes };

// One row of the limb table. A row names bones rather than positions, so the same table fits any
// complete skeleton.
struct SegmentDef {
    Bone start;
    Bone end;      // == start: a ball on the bone
    float radius;  // metres at build 1
    Part part;
    bool leg;  // an upper leg: drawn as a skirt when the look has one
};

// One drawn segment per limb, as an average adult.
constexpr std::array<SegmentDef, 19> kSegments{{
    {Bone::Hips, Bone::Chest, 0.15f, Part::Shirt, false},
    {Bone::Chest, Bone::Neck, 0.165f, Part::Shirt, false},
    {Bone::Neck, Bone::Head, 0.05f, Part::Skin, false},
    {Bone::LeftShoulder, Bone::LeftUpperArm, 0.065f, Part::Shirt, false},
    {Bone::LeftUpperArm, Bone::LeftLowerArm, 0.06f, Part::Shirt, false},
    {Bone::LeftLowerArm, Bone::LeftHand, 0.048f, Part::Skin, false},
    {Bone::LeftHand, Bone::LeftHand, 0.055f, Part::Skin, false},
    {Bone::RightShoulder, Bone::RightUpperArm, 0.065f, Part::Shirt, false},
    {Bone::RightUpperArm, Bone::RightLowerArm, 0.06f, Part::Shirt, false},
    {Bone::RightLowerArm, Bone::RightHand, 0.048f, Part::Skin, false},
    {Bone::RightHand, Bone::RightHand, 0.055f, Part::Skin, false},
    {Bone::Hips, Bone::LeftUpperLeg, 0.1f, Part::Trousers, false},
    {Bone::LeftUpperLeg, Bone::LeftLowerLeg, 0.085f, Part::Trousers, true},
    {Bone::LeftLowerLeg, Bone::LeftFoot, 0.07f, Part::Trousers, false},
    {Bone::Hips, Bone::RightUpperLeg, 0.1f, Part::Trousers, false},
    {Bone::RightUpperLeg, Bone::RightLowerLeg, 0.085f, Part::Trousers, true},
    {Bone::RightLowerLeg, Bone::RightFoot, 0.07f, Part::Trousers, false},
    {Bone::LeftFoot, Bone::LeftFoot, 0.06f, Part::Shoes, false},
    {Bone::RightFoot, Bone::RightFoot, 0.06f, Part::Shoes, false},
}};

// Returns null for the shirt on purpose: those segments then follow the renderer's sharedMaterial,
// so changing that one material recolours torso and sleeves together.
std::shared_ptr<const engine::Material> PartMaterial(const FigureLook& look, Part part) {
    switch (part) {
        case Part::Skin:
            return FigureMaterial(look.skin);
        case Part::Trousers:
            return FigureMaterial(look.trousers);
        case Part::Shoes:
            return FigureMaterial(look.shoes);
        case Part::Shirt:
            break;
    }
    return nullptr;  // the renderer's own material: the colour variant
}

/// A point carried by `bone` at `local`, for segments that do not end on a bone.
engine::Transform& Tip(engine::Transform& bone, const char* name, const engine::Vector3& local) {
    // The tip is a child of the bone, not of the figure object, so it moves with the head but is
    // not removed along with the figure alone.
    engine::GameObject& tip = engine::GameObject::Create(name, &bone);
    tip.transform().SetLocalPosition(local);
    return tip.transform();
}

// Adds the skull and then at most one hair or cap segment. The offsets and radii are fixed and
// ignore look.build, so a figure of build 1.4 has the same head as one of 0.7.
void AddHead(engine::SkinnedMeshRenderer& mesh, engine::Transform& figure,
             const engine::HumanoidSkeleton& skeleton, const FigureLook& look) {
    engine::Transform& head = *skeleton[Bone::Head];
    // The head's shape points hang from the head bone, one set per figure, named after it.
    const std::string prefix = figure.gameObject().name + "_";
    engine::Transform& crown = Tip(head, (prefix + "Crown").c_str(), {0.0f, 0.12f, 0.0f});
    mesh.AddSegment(head, &crown, 0.105f).material = FigureMaterial(look.skin);
    const auto hair = FigureMaterial(look.hair);
    switch (look.hairStyle) {
        case FigureLook::HairStyle::Short: {
            // The ball's top lies 0.17 + 0.1 = 0.27 above the head bone, and the small negative z
            // shifts it towards the back of the head, as z points forward.
            engine::Transform& top = Tip(head, (prefix + "Hair").c_str(), {0.0f, 0.17f, -0.01f});
            mesh.AddSegment(top, nullptr, 0.1f, Shape::Sphere).material = hair;
            break;
        }
        case FigureLook::HairStyle::Long: {
            engine::Transform& top = Tip(head, (prefix + "Hair").c_str(), {0.0f, 0.17f, -0.02f});
            // The end point lies below and behind the head bone, so the segment runs from the top
            // of the head down to the nape.
            engine::Transform& back = Tip(head, (prefix + "HairEnd").c_str(), {0.0f, -0.08f, -0.07f});
            mesh.AddSegment(top, &back, 0.1f).material = hair;
            break;
        }
        case FigureLook::HairStyle::Cap: {
            engine::Transform& top = Tip(head, (prefix + "Cap").c_str(), {0.0f, 0.19f, 0.0f});
            // The peak is 0.14 forward of the cap's top point and 0.04 lower, which tilts the box
            // down over the brow.
            engine::Transform& peak = Tip(head, (prefix + "Peak").c_str(), {0.0f, 0.15f, 0.14f});
            mesh.AddSegment(top, &peak, 0.095f, Shape::Box).material = hair;
            break;
        }
        case FigureLook::HairStyle::Bald:
            break;
    }
}

}  // namespace

// The key is the colour packed into 32 bits, so colours that pack to the same value share the
// material made for the first of them. The static map keeps its own reference, so materials stay
// alive until the program ends.
std::shared_ptr<const engine::Material> FigureMaterial(const engine::Color& color) {
    static std::map<std::uint32_t, std::shared_ptr<const engine::Material>> cache;
    // For a new colour operator[] inserts an empty pointer, which the test below then fills
    // through this reference.
    auto& slot = cache[engine::Color32(color).ToRGBA()];
    if (!slot) {
        slot = std::make_shared<const engine::Material>(color);
    }
    return slot;
}

engine::GameObject& BuildFigure(engine::Transform& parent, const char* name,
                                const engine::HumanoidSkeleton& skeleton, const FigureLook& look,
                                std::shared_ptr<const engine::Material> shirt) {
    engine::GameObject& figure = engine::GameObject::Create(name, &parent);
    auto& mesh = figure.AddComponent<engine::SkinnedMeshRenderer>();
    mesh.sharedMaterial = std::move(shirt);
    mesh.rootBone = skeleton[Bone::Hips];
    for (const SegmentDef& s : kSegments) {
        // A row whose two bones are equal, such as LeftHand to LeftHand, gets a null end and
        // becomes a sphere below.
        engine::Transform* end = s.end == s.start ? nullptr : skeleton[s.end];
        const bool skirt = s.leg && look.skirt;
        // For example, an upper leg of 0.085 at build 1.2 gives 0.102, and 0.153 with a skirt. The
        // skirt factor touches only the two rows marked as legs.
        const float radius = s.radius * look.build * (skirt ? 1.5f : 1.0f);
        const Shape shape = end ? (skirt ? Shape::Box : Shape::Capsule) : Shape::Sphere;
        mesh.AddSegment(*skeleton[s.start], end, radius, shape).material = PartMaterial(look, s.part);
    }
    AddHead(mesh, figure.transform(), skeleton, look);
    // The figure stays hidden until a caller activates it.
    figure.SetActive(false);
    return figure;
}

}  // namespace game
