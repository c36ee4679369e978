#pragma once
// The head masks worn by wanted-level attackers: templates "Head/Chicken" and "Head/Horse", attached
// under a body's HeadPoint (CharaAppear::head). Each is a few drawn primitives described by the
// data record "Head/HeadMasks" (assets/Head/HeadMasks.json):
//
//   { "masks": [ { "name": "Chicken", "parts": [ { "shape": "Sphere", "position": [0, 0.02, 0],
//                  "scale": [0.28, 0.3, 0.28], "color": "#F4F1EA" }, ... ] }, ... ] }
//
// Positions are metres from the head's centre, in the head's frame (z forward).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonReader.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace game {

struct HeadMaskPart {
    engine::PrimitiveType shape = engine::PrimitiveType::Sphere;
    engine::Vector3 position;
    engine::Vector3 scale{0.1f, 0.1f, 0.1f};
    engine::Vector3 angles;  // Euler degrees
    engine::Color color;

    void Read(const engine::JsonReader& r);
};

struct HeadMask {
    std::string name;
    std::vector<HeadMaskPart> parts;

    void Read(const engine::JsonReader& r);
};

struct HeadMasks {
    static constexpr const char* PATH = "Head/HeadMasks";
    std::vector<HeadMask> masks;

    const HeadMask* Find(std::string_view name) const;
    void Read(const engine::JsonReader& r);
};

/// Registers "Head/Chicken" and "Head/Horse". Called by RegisterContent; calling it again is harmless.
void RegisterHeadMaskTemplates();

}  // namespace game
