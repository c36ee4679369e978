/*
 * Builds the city's lamps and lit windows as scene objects, switched off, and hands them to
 * NightLight components that hold what is to be switched. Build loads the tunables, whose Read
 * enforces the ranges the geometry depends on, and passes them with the layout to a Builder. The
 * Builder puts everything under one root object: Streets lays a row of lamps along both sides of
 * each street centre, and Buildings puts window strips on the boxes of kind "building". The same
 * layout and tunables give the same result each time, because the choice of lit windows is hashed
 * from names instead of drawn at random.
 */
#include "game/content/CityLights.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/CityLayout.h"
#include "game/world/NightLight.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using MaterialPtr = std::shared_ptr<const engine::Material>;

namespace {

void Positive(const engine::JsonReader& r, const char* key, float& out) {
    r.Field(key, out);
    // Written as a negated comparison so that NaN is refused as well; `out <= 0` would let it
    // through.
    if (!(out > 0.0f)) {
        r.Fail(key, "must be greater than 0");
    }
}

void Share(const engine::JsonReader& r, const char* key, float& out) {
    r.Field(key, out);
    if (!(out >= 0.0f && out <= 1.0f)) {
        r.Fail(key, "must be within 0 .. 1");
    }
}

// Uses one colour for both the surface and the emission. The Builder makes one such material for
// all lamp heads and one for all windows, and the renderers share it.
MaterialPtr Glowing(const Color& color, float glow) {
    auto m = std::make_shared<engine::Material>(color);
    m->emissionColor = color;
    m->emissionIntensity = glow;
    return m;
}

GameObject& BoxAt(const std::string& name, engine::Transform& parent, const Vector3& center,
                  const Vector3& size, const MaterialPtr& material) {
    GameObject& go = GameObject::Create(name, &parent);
    go.transform().SetPosition(center);
    // The box primitive is stretched by the scale, so `size` gives the final measures only while
    // the parents are unscaled, as the groups built here are.
    go.transform().SetLocalScale(size);
    go.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, material);
    return go;
}

/// A fixed draw in 0 .. 1 from a name and a number (the same city lights the same windows).
float FixedDraw(const std::string& name, int n) {
    // Mixes in each byte of text such as "Tower#5" by xor and multiply; the unsigned product wraps
    // around, which is well defined. The remainder gives steps of 0.0001 from 0 to 0.9999, so the
    // result never reaches 1.
    std::uint32_t h = 2166136261u;
    for (char c : name + "#" + std::to_string(n)) {
        h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    }
    return static_cast<float>(h % 10000u) / 10000.0f;
}

/// Whether `v` lies on a crossing road or its sidewalks (no lamp stands there).
bool OnCrossing(const CityLayout& city, float v) {
    const float half = city.roadWidth * 0.5f + city.sidewalkWidth;
    for (float c : city.streetCentres) {
        // Keeps lamps one more metre clear of the crossing. With a 10 m road and 3 m sidewalks,
        // half is 8, so positions less than 9 m from a street centre are skipped.
        if (std::fabs(v - c) < half + 1.0f) {
            return true;
        }
    }
    return false;
}

// Holds references to the tunables and the layout, so both must outlive it. Constructing it
// already creates the "CityLights" root object in the scene.
class Builder {
  public:
    Builder(const CityLights& t, const CityLayout& city)
        : t_(t),
          city_(city),
          root_(GameObject::Create("CityLights").transform()),
          pole_(std::make_shared<engine::Material>(Color(0.25f, 0.26f, 0.28f, 1.0f))),
          head_(Glowing(t.lampColor, t.lampGlow)),
          window_(Glowing(t.windowColor, t.windowGlow)) {}

    void Streets() {
        // Distance from the street centre to the lamp row. A 10 m road, 3 m sidewalks and an inset
        // of 1 give 5 + 3 - 1 = 7, so a street centred at 50 has rows at 43 and 57.
        const float offset = city_.roadWidth * 0.5f + city_.sidewalkWidth - t_.lampInset;
        for (std::size_t i = 0; i < city_.streetCentres.size(); ++i) {
            const float c = city_.streetCentres[i];
            // The same centres serve for streets along x and along z, so each centre yields four
            // rows, and the index and side letter keep the group names distinct.
            for (int side : {-1, 1}) {
                Sidewalk("Lamps_X" + std::to_string(i) + (side < 0 ? "S" : "N"), c + side * offset, true);
                Sidewalk("Lamps_Z" + std::to_string(i) + (side < 0 ? "W" : "E"), c + side * offset, false);
            }
        }
    }

    void Buildings() {
        for (const CityLayout::Box& box : city_.boxes) {
            if (box.kind == "building") {
                Windows(box);
            }
        }
    }

  private:
    /// One sidewalk's lamps: along x at z = `across` (alongX), or along z at x = `across`.
    void Sidewalk(const std::string& name, float across, bool alongX) {
        GameObject& group = GameObject::Create(name, &root_);
        auto& night = group.AddComponent<NightLight>();
        const float half = city_.halfSize;
        // Starts half a spacing in from the edge: with halfSize 100 and spacing 25 the candidates
        // run from -87.5 to 87.5, eight in all before crossings are left out. A spacing of 0 would
        // never end, which is why Read demands a positive one.
        for (float along = -half + t_.lampSpacing * 0.5f; along < half; along += t_.lampSpacing) {
            if (OnCrossing(city_, along)) {
                continue;
            }
            const Vector3 foot = alongX ? Vector3(along, 0.0f, across) : Vector3(across, 0.0f, along);
            Lamp(group.transform(), foot, night);
        }
    }

    void Lamp(engine::Transform& group, const Vector3& foot, NightLight& night) {
        const float h = t_.lampHeight;
        // A box is placed by its centre, so raising it by half its height stands the pole on the
        // ground.
        BoxAt("Pole", group, foot + Vector3(0.0f, h * 0.5f, 0.0f), {0.15f, h, 0.15f}, pole_);
        GameObject& head = BoxAt("Lamp", group, foot + Vector3(0.0f, h, 0.0f), {0.5f, 0.25f, 0.5f}, head_);
        auto& light = head.AddComponent<engine::Light>(engine::Light::Type::Point);
        light.color = t_.lampColor;
        light.intensity = t_.lampIntensity;
        light.range = t_.lampRange;
        // The light sits on the head object, so switching the head turns glow and light on or off
        // together. The pole is not registered and stays visible.
        head.SetActive(false);
        night.lights.emplace_back(head);
    }

    /// A building's lit strips: on each face, one per floor up to maxFloors, each lit by a fixed draw.
    void Windows(const CityLayout::Box& box) {
        GameObject& group = GameObject::Create(box.name + "_Windows", &root_);
        auto& night = group.AddComponent<NightLight>();
        const Vector3 half = box.size * 0.5f;
        const float bottom = box.center.y - half.y;
        // The cast drops a partial floor: a 12 m building with 3.5 m floors has 3, and one lower
        // than a single floor gets no strips.
        const int floors = std::min(t_.maxFloors, static_cast<int>(box.size.y / t_.floorHeight));
        int n = 0;
        for (int floor = 0; floor < floors; ++floor) {
            const float y = bottom + t_.floorHeight * (static_cast<float>(floor) + 0.5f);
            // `n` also advances past strips left dark, so a strip's number is floor * 4 + face
            // whatever the other draws gave. Raising windowLitShare therefore only adds strips and
            // keeps those already lit.
            for (int face = 0; face < 4; ++face, ++n) {
                // As draws stay below 1, a share of 1 lights every strip and a share of 0 none.
                if (FixedDraw(box.name, n) >= t_.windowLitShare) {
                    continue;
                }
                const bool alongX = face < 2;
                // Faces 0 and 1 are the -z and +z walls, 2 and 3 the -x and +x walls.
                const float sign = face % 2 == 0 ? -1.0f : 1.0f;
                const float depth = 0.06f;
                // Moves the strip out by half its depth so that its back lies on the wall and the
                // whole strip stands in front of it.
                const Vector3 c =
                    alongX ? Vector3(box.center.x, y, box.center.z + sign * (half.z + depth * 0.5f))
                           : Vector3(box.center.x + sign * (half.x + depth * 0.5f), y, box.center.z);
                const Vector3 size = alongX
                                         ? Vector3(box.size.x * t_.windowWidthShare, t_.windowHeight, depth)
                                         : Vector3(depth, t_.windowHeight, box.size.z * t_.windowWidthShare);
                GameObject& strip = BoxAt("Window", group.transform(), c, size, window_);
                strip.SetActive(false);
                night.lights.emplace_back(strip);
            }
        }
    }

    const CityLights& t_;
    const CityLayout& city_;
    engine::Transform& root_;
    MaterialPtr pole_, head_, window_;
};

}  // namespace

void CityLights::Read(const engine::JsonReader& r) {
    Positive(r, "lampSpacing", lampSpacing);
    Positive(r, "lampHeight", lampHeight);
    r.Field("lampInset", lampInset);
    if (!(lampInset >= 0.0f)) {
        r.Fail("lampInset", "must be 0 or more");
    }
    Positive(r, "lampRange", lampRange);
    Positive(r, "lampIntensity", lampIntensity);
    r.Field("lampColor", lampColor);
    Positive(r, "lampGlow", lampGlow);
    Positive(r, "floorHeight", floorHeight);
    r.Field("maxFloors", maxFloors);
    if (maxFloors < 1) {
        r.Fail("maxFloors", "must be 1 or more");
    }
    Positive(r, "windowHeight", windowHeight);
    // Must come after floorHeight has been read. The limit keeps the strips of neighbouring floors
    // from touching, as their centres are one floorHeight apart.
    if (windowHeight >= floorHeight) {
        r.Fail("windowHeight", "must be below floorHeight");
    }
    Share(r, "windowWidthShare", windowWidthShare);
    // Share accepts 0, but a strip of no width would be an empty box, so 0 is refused here.
    if (!(windowWidthShare > 0.0f)) {
        r.Fail("windowWidthShare", "must be greater than 0");
    }
    Share(r, "windowLitShare", windowLitShare);
    r.Field("windowColor", windowColor);
    Positive(r, "windowGlow", windowGlow);
}

void CityLights::Build(const CityLayout& city) {
    // `tunables` must stay alive until the Builder is done, since the Builder only refers to it.
    // Loading before the Builder exists also means a failed load leaves no empty root object
    // behind.
    auto tunables = engine::Resources::Load<CityLights>("Tunables/CityLights");
    if (!tunables) {
        engine::Log::Error("CityLights: cannot use Tunables/CityLights (", engine::Resources::LastError(),
                           "); the city has no night lights");
        return;
    }
    Builder builder(*tunables, city);
    builder.Streets();
    builder.Buildings();
}

}  // namespace game
