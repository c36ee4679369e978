#include "game/content/CityLayout.h"

namespace game {

void CityLayout::Box::Read(const engine::JsonReader& r) {
    r.Field("name", name);
    r.Field("kind", kind);
    r.Field("center", center);
    r.Field("size", size);
    r.Field("color", color);
    r.Optional("tag", tag);
}

void CityLayout::Building::Read(const engine::JsonReader& r) {
    r.Field("name", name);
    r.Field("roofReachable", roofReachable);
    r.Optional("place", place);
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

void CityLayout::Read(const engine::JsonReader& r) {
    r.Field("version", version);
    r.Field("halfSize", halfSize);
    r.Field("streetCentres", streetCentres);
    r.Field("roadWidth", roadWidth);
    r.Field("sidewalkWidth", sidewalkWidth);
    r.Field("boxes", boxes);
    r.Field("buildings", buildings);
    r.Field("blocks", blocks);
    r.Field("spots", spots);
}

const CityLayout::Spot* CityLayout::FindSpot(const std::string& kind) const {
    for (const Spot& s : spots) {
        if (s.kind == kind) return &s;
    }
    return nullptr;
}

}  // namespace game
