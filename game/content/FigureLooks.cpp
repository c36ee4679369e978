/*
 * Reads and checks the looks of the character bodies. FigureLooks reads bodies, each body reads
 * its figures, and each level tests its own limits as it goes, so later code can rely on non-empty
 * lists, sizes in range and males placed before females.
 */
#include "game/content/FigureLooks.h"

namespace game {

namespace {

FigureLook::HairStyle ParseHairStyle(const engine::JsonReader& r, const std::string& text) {
    // The index found is cast straight to the enum, so this order must match HairStyle: "Bald" is
    // at 2, which is HairStyle::Bald. A new style has to be added in the same place in both.
    static constexpr std::string_view kNames[] = {"Short", "Long", "Bald", "Cap"};
    for (size_t i = 0; i < std::size(kNames); ++i) {
        if (text == kNames[i]) {
            return static_cast<FigureLook::HairStyle>(i);
        }
    }
    r.Fail("hairStyle", "expected Short, Long, Bald or Cap");
    return FigureLook::HairStyle::Short;
}

}  // namespace

void FigureLook::Read(const engine::JsonReader& r) {
    r.Field("name", name);
    std::string sexName;
    r.Field("sex", sexName);
    if (sexName != "Male" && sexName != "Female") {
        r.Fail("sex", "expected Male or Female");
    }
    female = sexName == "Female";
    r.Field("skin", skin);
    r.Field("hair", hair);
    std::string style;
    r.Field("hairStyle", style);
    hairStyle = ParseHairStyle(r, style);
    r.Field("trousers", trousers);
    r.Field("shoes", shoes);
    // When the field is absent the default of 1.0 stays and passes the check; both limits are
    // themselves accepted.
    r.Optional("build", build);
    if (build < 0.7f || build > 1.4f) {
        r.Fail("build", "must lie in 0.7..1.4");
    }
    r.Optional("skirt", skirt);
}

void BodyLook::Read(const engine::JsonReader& r) {
    r.Field("name", name);
    r.Optional("ragdollDelayTime", ragdollDelayTime);
    if (ragdollDelayTime < 0.0f || ragdollDelayTime > 5.0f) {
        r.Fail("ragdollDelayTime", "must lie in 0..5");
    }
    r.Optional("footSteps", footSteps);
    r.Field("materials", materials);
    if (materials.empty()) {
        r.Fail("materials", "needs at least one colour");
    }
    r.Field("figures", figures);
    if (figures.empty()) {
        r.Fail("figures", "needs at least one figure");
    }
    // The flag stays set from the first female on, so Male, Female, Male fails at the third
    // figure, while a body of one sex passes.
    bool femaleSeen = false;
    for (const FigureLook& figure : figures) {
        if (femaleSeen && !figure.female) {
            r.Fail("figures", "male figures must come before female ones");
        }
        femaleSeen = femaleSeen || figure.female;
    }
}

// The pointer refers into bodies and must not outlive the record or a change to the vector.
const BodyLook* FigureLooks::Find(std::string_view name) const {
    for (const BodyLook& body : bodies) {
        if (body.name == name) {
            return &body;
        }
    }
    return nullptr;
}

void FigureLooks::Read(const engine::JsonReader& r) {
    r.Field("bodies", bodies);
    if (bodies.empty()) {
        r.Fail("bodies", "needs at least one body");
    }
}

}  // namespace game
