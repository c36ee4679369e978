#pragma once
// CityLayout: the play city as authored data (assets/City/City.json, made by tools/citygen): the
// static boxes (ground, roads, sidewalks, walls, buildings, counters), the buildings' roof flags,
// the blocks of the street grid and the named spots (player start, hospital, shops, roof access).

#include <string>
#include <vector>

#include "engine/core/JsonReader.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace game {

struct CityLayout {
    struct Box {
        std::string name;
        std::string kind;  // ground, road, sidewalk, park, wall, building, counter
        engine::Vector3 center;
        engine::Vector3 size;
        engine::Color color;
        std::string tag;  // empty: untagged
        void Read(const engine::JsonReader& r);
    };
    struct Building {
        std::string name;
        bool roofReachable = false;
        std::string place;  // Home, Hospital, GunShop, CharaShop, or empty
        void Read(const engine::JsonReader& r);
    };
    struct Block {
        int i = 0, j = 0;
        engine::Vector3 min, max;
        std::string kind;
        void Read(const engine::JsonReader& r);
    };
    struct Spot {
        std::string name;
        std::string kind;  // PlayerStart, Hospital, Bed, Wardrobe, GunShop, CharaShop, ClerkPlace, Up, Down, Park
        engine::Vector3 position;
        float yaw = 0.0f;
        engine::Vector3 to;  // Up and Down: where the player is moved
        void Read(const engine::JsonReader& r);
    };

    int version = 0;
    float halfSize = 0.0f;
    std::vector<float> streetCentres;
    float roadWidth = 0.0f, sidewalkWidth = 0.0f;
    std::vector<Box> boxes;
    std::vector<Building> buildings;
    std::vector<Block> blocks;
    std::vector<Spot> spots;

    void Read(const engine::JsonReader& r);
    /// The first spot of this kind, or null.
    const Spot* FindSpot(const std::string& kind) const;
};

}  // namespace game
