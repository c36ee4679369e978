/*
 * Adds the people who stand, sit or serve at fixed places, and prepares what they depend on.
 * BuildCityStillPeople sets up the container, moves the building and wall objects to their layer,
 * and then makes one object per still point and one per clerk spot, each group under its own root.
 * The city's boxes must already exist under "City", because they are found there by name.
 */
#include "game/content/CityStillPeople.h"

#include <string>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/CityLayout.h"
#include "game/content/NpcTemplates.h"
#include "game/foundation/AssetContainer.h"
#include "game/npc/ClerkPlace.h"
#include "game/npc/NamedGenerator.h"
#include "game/npc/NamedParam.h"
#include "game/npc/StillNPCPoint.h"

namespace game {

using engine::GameObject;
using engine::Quaternion;

namespace {

/// Buildings and outer walls go on ESCAPE_LAYER (the city's boxes are children of "City").
void MarkEscapeSurfaces(const CityLayout& city) {
    // Without a "City" object the layers are left alone and the rest of the build goes on.
    GameObject* root = GameObject::Find("City");
    if (!root) {
        return;
    }
    // Layout boxes and scene objects are tied together only by name, so a child of "City" that
    // shares a building's or wall's name is moved to the layer as well.
    std::unordered_set<std::string> names;
    for (const CityLayout::Box& box : city.boxes) {
        if (box.kind == "building" || box.kind == "wall") {
            names.insert(box.name);
        }
    }
    for (engine::Transform* child : root->transform().children()) {
        if (names.contains(child->gameObject().name)) {
            child->gameObject().SetLayer(ESCAPE_LAYER);
        }
    }
}

void BuildStillPoint(const CityLayout::StillPoint& p, engine::Transform& parent) {
    GameObject& go = GameObject::Create(p.name, &parent);
    go.transform().SetPosition(p.position);
    go.transform().SetRotation(Quaternion::Euler(0.0f, p.yaw, 0.0f));
    // The generator goes first: the point's set-up looks for it.
    if (p.named >= 0) {
        const std::string path = NamedParamFolder() + std::to_string(p.named);
        auto param = engine::Resources::Load<NamedParam>(path);
        if (param) {
            go.AddComponent<NamedGenerator>().namedParam = param;
        } else {
            engine::Log::Error("Play: still point ", p.name, " names '", path,
                               "': ", engine::Resources::LastError());
        }
    }
    auto& point = go.AddComponent<StillNPCPoint>();
    point.action = p.action;
    point.alwaysGenerateNamed = p.alwaysGenerateNamed;
}

void BuildClerkPlaces(const CityLayout& city, const AssetContainer& container, engine::Transform& parent) {
    for (const CityLayout::Spot& spot : city.spots) {
        if (spot.kind != "ClerkPlace") {
            continue;
        }
        GameObject& go = GameObject::Create(spot.name + "_Place", &parent);
        go.transform().SetPosition(spot.position);
        go.transform().SetRotation(Quaternion::Euler(0.0f, spot.yaw, 0.0f));
        const engine::Vector3 size(CLERK_PLACE_WIDTH, CLERK_PLACE_HEIGHT, CLERK_PLACE_DEPTH);
        // At a height of 2 the centre is 1 above the spot, so the volume rests on the spot's own
        // level.
        go.AddComponent<engine::BoxCollider>(engine::Vector3(0.0f, size.y * 0.5f, 0.0f), size)
            .SetIsTrigger(true);
        go.AddComponent<ClerkPlace>().civilHolder = container.civilTemplate;
    }
}

}  // namespace

const char* NamedParamFolder() {
    return "NamedParam/NamedParam_";
}

void BuildCityStillPeople(const CityLayout& city, AssetContainer& container) {
    // Comes first because BuildClerkPlaces later takes civilTemplate from this container.
    SetUpNpcContainer(container);
    MarkEscapeSurfaces(city);
    GameObject& points = GameObject::Create("StillPoints");
    for (const CityLayout::StillPoint& p : city.stillPoints) {
        BuildStillPoint(p, points.transform());
    }
    BuildClerkPlaces(city, container, GameObject::Create("ClerkPlaces").transform());
}

}  // namespace game
