/*
 * Makes head masks out of a data record. The Read methods check the entries, and BuildMask turns
 * one named entry into a parent object with one primitive child per part. Registration gives each
 * known name a builder that holds just the name; the record itself is loaded when BuildMask runs.
 */
#include "game/content/FigureHeadMasks.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/FigureBuilder.h"

namespace game {

namespace {

// Each name serves twice: as the end of the template path and as the key looked up in the record,
// so the two must be spelled alike.
constexpr std::array<const char*, 2> kMaskNames{"Chicken", "Horse"};

// The match is exact, including case. No value follows the last line, so this relies on Fail
// throwing instead of returning.
engine::PrimitiveType ParseShape(const engine::JsonReader& r, const std::string& text) {
    if (text == "Box") {
        return engine::PrimitiveType::Box;
    }
    if (text == "Sphere") {
        return engine::PrimitiveType::Sphere;
    }
    if (text == "Capsule") {
        return engine::PrimitiveType::Capsule;
    }
    if (text == "Cylinder") {
        return engine::PrimitiveType::Cylinder;
    }
    r.Fail("shape", "expected Box, Sphere, Capsule or Cylinder");
}

engine::GameObject& BuildMask(const std::string& name) {
    engine::GameObject& mask = engine::GameObject::Create("Head_" + name);
    auto masks = engine::Resources::Load<HeadMasks>(HeadMasks::PATH);
    // A missing record and a missing entry both end as null here, and the caller still gets a
    // valid but empty mask object.
    const HeadMask* def = masks ? masks->Find(name) : nullptr;
    if (!def) {
        engine::Log::Error("Head mask '", name, "': no entry in ", HeadMasks::PATH, " (",
                           engine::Resources::LastError(), ")");
        return mask;
    }
    for (size_t i = 0; i < def->parts.size(); ++i) {
        const HeadMaskPart& part = def->parts[i];
        engine::GameObject& go = engine::GameObject::Create("Part" + std::to_string(i), &mask.transform());
        go.transform().SetLocalPosition(part.position);
        go.transform().SetLocalEulerAngles(part.angles);
        go.transform().SetLocalScale(part.scale);
        go.AddComponent<engine::MeshRenderer>(part.shape, FigureMaterial(part.color));
    }
    return mask;
}

}  // namespace

void HeadMaskPart::Read(const engine::JsonReader& r) {
    std::string shapeName;
    r.Field("shape", shapeName);
    shape = ParseShape(r, shapeName);
    r.Field("position", position);
    r.Field("scale", scale);
    // A zero on a single axis is enough to reject the part.
    if (scale.x <= 0.0f || scale.y <= 0.0f || scale.z <= 0.0f) {
        r.Fail("scale", "must be positive");
    }
    r.Optional("angles", angles);
    r.Field("color", color);
}

void HeadMask::Read(const engine::JsonReader& r) {
    r.Field("name", name);
    r.Field("parts", parts);
    if (parts.empty()) {
        r.Fail("parts", "needs at least one part");
    }
}

// Returns the first match if a name occurs twice. The pointer refers into the vector, so it holds
// only while the record lives and masks is unchanged.
const HeadMask* HeadMasks::Find(std::string_view name) const {
    for (const HeadMask& mask : masks) {
        if (mask.name == name) {
            return &mask;
        }
    }
    return nullptr;
}

void HeadMasks::Read(const engine::JsonReader& r) {
    r.Field("masks", masks);
}

void RegisterHeadMaskTemplates() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    for (const char* name : kMaskNames) {
        // The builder captures this copy by value and so owns its text.
        const std::string maskName(name);
        engine::Template::Register(std::string("Head/") + name,
                                   [maskName] { return std::ref(BuildMask(maskName)); });
    }
}

}  // namespace game
