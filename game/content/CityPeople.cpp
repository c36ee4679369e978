/*
 * Creates the trigger objects of the character and car networks and links them into graphs. Build
 * loads the trigger sizes, falling back to the defaults in Settings, creates the folder for the
 * stage's people and then runs the same template once per network. Each run makes all its
 * waypoints first and connects them afterwards, because the layout names its links by index.
 */
#include "game/content/CityPeople.h"

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/CarTemplates.h"
#include "game/content/NpcTemplates.h"
#include "game/foundation/AssetContainer.h"
#include "game/npc/WP_Car.h"
#include "game/npc/WP_Chara.h"

namespace game {

namespace {

void CheckSize(const engine::JsonReader& r, const char* field, const engine::Vector3& size) {
    // Written as a negated "all above 0" so that NaN is refused too: every comparison with NaN is
    // false, which a test for "0 or less" would let through.
    if (!(size.x > 0.0f && size.y > 0.0f && size.z > 0.0f)) {
        r.Fail(field, "every size must be above 0");
    }
}

/// What follows the waypoints: the people's figures and the traffic's waypoint sphere.
constexpr std::uint32_t kFollowsWaypoints = (1u << PEOPLE_LAYER) | (1u << VEHICLE_REACH_LAYER);

/// One waypoint object of the network of kind W under `root`, not yet linked.
template <class W>
W& MakeWaypoint(const CityLayout::Waypoint& data, engine::Transform& root, const char* tag,
                const engine::Vector3& size) {
    engine::GameObject& go = engine::GameObject::Create(data.name, &root);
    go.SetTag(tag);
    go.transform().SetLocalPosition(data.position);
    go.transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, data.yaw, 0.0f));
    // The box is raised by half its height so that it stands on the waypoint: at the default
    // height of 2 its centre is at 1 and it spans 0 to 2.
    auto& box = go.AddComponent<engine::BoxCollider>(engine::Vector3(0.0f, size.y * 0.5f, 0.0f), size);
    box.SetIsTrigger(true);
    W& waypoint = go.AddComponent<W>();
    waypoint.lm_Reached = kFollowsWaypoints;
    return waypoint;
}

/// The network of kind W under a new root named `rootName`, links resolved by index.
template <class W>
void BuildNetwork(const std::vector<CityLayout::Waypoint>& list, const char* rootName, const char* tag,
                  const engine::Vector3& size, AssetContainer& container) {
    engine::Transform& root = engine::GameObject::Create(rootName).transform();
    std::vector<W*> made;
    made.reserve(list.size());
    for (const CityLayout::Waypoint& data : list) {
        W& wp = MakeWaypoint<W>(data, root, tag, size);
        wp.assetContainer = &container;
        // Decided at compile time, so WP_Chara does not need a makesTraffic member for this
        // template to compile with it.
        if constexpr (std::is_same_v<W, WP_Car>) {
            wp.makesTraffic = data.spawn;
        }
        made.push_back(&wp);
    }
    // A second pass, since a link may point to a waypoint later in the list. It relies on made[i]
    // being the object of list[i], so the first loop must not skip or reorder entries. Each index
    // in next must be at least 0 and below the size of this same list.
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (int next : list[i].next) {
            made[i]->nextWPs.emplace_back(&made[static_cast<std::size_t>(next)]->transform());
        }
    }
}

CityPeople::Settings LoadSettings() {
    auto loaded = engine::Resources::Load<CityPeople::Settings>(CityPeople::SETTINGS_PATH);
    if (loaded) {
        return *loaded;
    }
    engine::Log::Warning("Play: the waypoint settings '", CityPeople::SETTINGS_PATH,
                         "' did not load (defaults used): ", engine::Resources::LastError());
    return {};
}

}  // namespace

void CityPeople::Settings::Read(const engine::JsonReader& r) {
    // Both fields are read before either is checked, so the checks see the values as loaded.
    r.Field("charaTrigger", charaTrigger);
    r.Field("carTrigger", carTrigger);
    CheckSize(r, "charaTrigger", charaTrigger);
    CheckSize(r, "carTrigger", carTrigger);
}

void CityPeople::Build(const CityLayout& city, AssetContainer& container) {
    const Settings settings = LoadSettings();
    container.folder_stageNPC = &engine::GameObject::Create("StageNPC").transform();
    BuildNetwork<WP_Chara>(city.charaWaypoints, "CharaWaypoints", WP::CHARA_TAG, settings.charaTrigger,
                           container);
    BuildNetwork<WP_Car>(city.carWaypoints, "CarWaypoints", WP::CAR_TAG, settings.carTrigger, container);
}

}  // namespace game
