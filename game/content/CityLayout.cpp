/*
 * Reads the authored city from JSON into plain structs and checks parts of it on the way.
 * CityLayout::Read takes the top-level fields, and the nested structs supply a Read for their own
 * fields. Once both waypoint networks are loaded, ResolveLinks turns their written link names into
 * indices, so a network can be walked through `next` without looking names up. Bad values are
 * reported through the reader's Fail together with the field they belong to. FindSpot searches the
 * loaded spots, so it finds nothing before a layout has been read.
 */
#include "game/content/CityLayout.h"

#include <map>
#include <string>

namespace game {

namespace {

using Action = StillNPCPoint::Action;
// StillPoint::Read hands this table to the reader to match the text in the data with an action. An
// action added to the enum needs a row here before the data can name it.
constexpr engine::JsonEnum<Action> kActions[] = {
    {Action::Random, "Random"},
    {Action::SitChair, "SitChair"},
    {Action::Stand_Alone, "Stand_Alone"},
    {Action::Stand_Pair, "Stand_Pair"},
    {Action::SitGround_Alone, "SitGround_Alone"},
    {Action::SitGround_Pair, "SitGround_Pair"},
    {Action::Lie, "Lie"},
    {Action::Pose_Alone, "Pose_Alone"},
};
constexpr engine::JsonEnum<MP::Type> kMissionPointTypes[] = {
    {MP::Type::General, "General"},
    {MP::Type::Special, "Special"},
};

}  // namespace

void CityLayout::Box::Read(const engine::JsonReader& r) {
    r.Field("name", name);
    r.Field("kind", kind);
    r.Field("center", center);
    r.Field("size", size);
    r.Field("color", color);
    // Optional, so a box without a tag keeps the empty string, which means untagged. The entries
    // of `props` are read by this method too.
    r.Optional("tag", tag);
}

void CityLayout::Building::Read(const engine::JsonReader& r) {
    r.Field("name", name);
    r.Field("roofReachable", roofReachable);
    r.Optional("place", place);
    r.Field("center", center);
    r.Field("size", size);
    r.Field("color", color);
}

void CityLayout::Block::Read(const engine::JsonReader& r) {
    r.Field("i", i);
    r.Field("j", j);
    r.Field("min", min);
    r.Field("max", max);
    r.Field("kind", kind);
}

void CityLayout::Spot::Read(const engine::JsonReader& r) {
    r.Field("name", name);
    r.Field("kind", kind);
    r.Field("position", position);
    r.Field("yaw", yaw);
    r.Optional("to", to);
}

void CityLayout::Pose::Read(const engine::JsonReader& r) {
    r.Field("position", position);
    r.Field("yaw", yaw);
    r.Optional("pitch", pitch);
}

void CityLayout::Waypoint::Read(const engine::JsonReader& r) {
    r.Field("name", name);
    r.Field("position", position);
    r.Field("yaw", yaw);
    r.Field("links", links);
    r.Optional("spawn", spawn);
}

void CityLayout::ParkedCar::Read(const engine::JsonReader& r) {
    r.Field("name", name);
    r.Field("position", position);
    r.Field("yaw", yaw);
    r.Field("type", type);
    // `type` is a plain int with no name table behind it, so its range is checked by hand: 0, 1
    // and 2 pass, -1 and 3 fail.
    if (type < 0 || type > 2) {
        r.Fail("type", "expected 0 (Random), 1 (CarMedium) or 2 (Truck)");
    }
}

void CityLayout::StillPoint::Read(const engine::JsonReader& r) {
    r.Field("name", name);
    r.Field("position", position);
    r.Field("yaw", yaw);
    r.Field("action", action, kActions);
    r.Field("named", named);
    r.Field("alwaysGenerateNamed", alwaysGenerateNamed);
}

void CityLayout::CratePoint::Read(const engine::JsonReader& r) {
    r.Field("name", name);
    r.Field("position", position);
    r.Field("yaw", yaw);
}

void CityLayout::WildItems::Read(const engine::JsonReader& r) {
    r.Field("center", center);
    r.Field("halfRange", halfRange);
}

void CityLayout::MissionPoint::Read(const engine::JsonReader& r) {
    r.Field("name", name);
    r.Field("type", type, kMissionPointTypes);
    r.Field("kind", kind);
    r.Field("start", start);
    r.Field("act", act);
    r.Field("specCam", specCam);
    r.Field("objPlaces", objPlaces);
    // Guarantees that code using a mission point that was read can take the first object place
    // without testing for an empty list.
    if (objPlaces.empty()) {
        r.Fail("objPlaces", "a mission point needs at least one object place");
    }
}

namespace {

/// Turns every waypoint's link names into indices into the same list; fails on an unknown name.
void ResolveLinks(const engine::JsonReader& r, const char* field, std::vector<CityLayout::Waypoint>& list) {
    std::map<std::string, int> index;
    for (size_t i = 0; i < list.size(); ++i) {
        // emplace keeps the entry already there, so if two waypoints share a name, links to that
        // name lead to the earlier one.
        index.emplace(list[i].name, static_cast<int>(i));
    }
    for (size_t i = 0; i < list.size(); ++i) {
        CityLayout::Waypoint& wp = list[i];
        // Names the failing element in the message, for example "carWaypoints[3].links" for the
        // fourth car waypoint.
        const std::string where = std::string(field) + "[" + std::to_string(i) + "].links";
        if (wp.links.empty()) {
            r.Fail(where, "a waypoint needs at least one link");
        }
        // Starts from empty so that resolving the same list again does not append a second set of
        // indices.
        wp.next.clear();
        for (const std::string& link : wp.links) {
            auto it = index.find(link);
            // The lookup result is used right after this check, so the code counts on Fail not
            // returning.
            if (it == index.end()) {
                r.Fail(where, "no waypoint named '" + link + "'");
            }
            // Keeps the written order, which matters because the first entry is the constant
            // successor. Links "B", "C" with B at index 4 and C at 2 give {4, 2}.
            wp.next.push_back(it->second);
        }
    }
}

}  // namespace

void CityLayout::Read(const engine::JsonReader& r) {
    r.Field("version", version);
    r.Field("seed", seed);
    r.Field("halfSize", halfSize);
    r.Field("streetCentres", streetCentres);
    r.Field("roadWidth", roadWidth);
    r.Field("sidewalkWidth", sidewalkWidth);
    r.Field("boxes", boxes);
    r.Field("buildings", buildings);
    r.Field("blocks", blocks);
    r.Field("spots", spots);
    r.Field("charaWaypoints", charaWaypoints);
    r.Field("carWaypoints", carWaypoints);
    // Links may name waypoints further down the list, so resolving waits until the whole list is
    // read. Each network is resolved by itself: a car waypoint cannot link to a character
    // waypoint.
    ResolveLinks(r, "charaWaypoints", charaWaypoints);
    ResolveLinks(r, "carWaypoints", carWaypoints);
    r.Field("parkedCars", parkedCars);
    r.Field("props", props);
    r.Field("stillPoints", stillPoints);
    r.Field("cratePoints", cratePoints);
    r.Field("wildItems", wildItems);
    r.Field("missionPoints", missionPoints);
}

const CityLayout::Spot* CityLayout::FindSpot(const std::string& kind) const {
    // Goes through the spots in file order. The result points into `spots`, so it stays valid only
    // while that vector is neither changed nor destroyed.
    for (const Spot& s : spots) {
        if (s.kind == kind) {
            return &s;
        }
    }
    return nullptr;
}

}  // namespace game
