#pragma once
// FigureLooks: the data record of every character body's people and colours, loaded from
// "CharaBody/BodyLooks" (assets/CharaBody/BodyLooks.json). The body and ragdoll templates build
// their figures and materials from it, so looks can be tuned without a rebuild.
//
//   { "bodies": [ { "name": "City", "ragdollDelayTime": 0.15, "footSteps": false,
//                   "materials": ["#3A6FB0", ...],
//                   "figures": [ { "name": "Ken", "sex": "Male", "skin": "#E8C4A0", "hair": "#2A1E18",
//                                  "hairStyle": "Short", "trousers": "#30343C", "shoes": "#1C1C1C",
//                                  "build": 1.0, "skirt": false }, ... ] }, ... ] }
//
// Within a body the male figures come first (body "City" is body 0: its first four figures are
// male, the other three female). A figure's shirt takes the colour material chosen for it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonReader.h"
#include "engine/math/Color.h"

namespace game {

struct FigureLook {
    enum class HairStyle { Short = 0, Long = 1, Bald = 2, Cap = 3 };

    std::string name;
    /// "Male" or "Female"; checked against the body's male-first order.
    bool female = false;
    engine::Color skin;
    engine::Color hair;
    HairStyle hairStyle = HairStyle::Short;
    engine::Color trousers;
    engine::Color shoes;
    /// Thickness of the limbs and torso relative to an average build, 0.7 .. 1.4.
    float build = 1.0f;
    /// Draws a skirt instead of trouser legs above the knee.
    bool skirt = false;

    void Read(const engine::JsonReader& r);
};

struct BodyLook {
    /// The body's name: its templates are "CharaBody/CharaBody_" + name and "Ragdoll/Ragdoll_" + name.
    std::string name;
    /// Seconds the ragdoll's own animation runs before the limbs go limp (0 .. 5).
    float ragdollDelayTime = 0.15f;
    /// The body sounds its own footsteps (FootStep) besides passing them to its figure.
    bool footSteps = false;
    /// Shirt colours; any fits any figure. At least one.
    std::vector<engine::Color> materials;
    /// At least one; males first.
    std::vector<FigureLook> figures;

    void Read(const engine::JsonReader& r);
};

struct FigureLooks {
    static constexpr const char* PATH = "CharaBody/BodyLooks";

    std::vector<BodyLook> bodies;

    /// The body of that name, or null.
    const BodyLook* Find(std::string_view name) const;
    /// Reads the record; throws AssetError naming the field on a malformed entry.
    void Read(const engine::JsonReader& r);
};

}  // namespace game
