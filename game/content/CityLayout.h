#pragma once
// CityLayout: the play city as authored data (assets/City/City.json, made by tools/citygen): the
// static boxes (ground, roads, sidewalks, walls, buildings, counters), the buildings' roof flags,
// the blocks of the street grid and the named spots (player start, hospital, shops, roof access).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/JsonReader.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/mission/MP.h"
#include "game/npc/StillNPCPoint.h"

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
        std::string place;       // Home, Hospital, GunShop, CharaShop, or empty
        engine::Vector3 center;  // the building's box, as listed among the boxes
        engine::Vector3 size;
        engine::Color color;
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
        std::string
            kind;  // PlayerStart, Hospital, Bed, Wardrobe, GunShop, CharaShop, ClerkPlace, Up, Down, Park
        engine::Vector3 position;
        float yaw = 0.0f;
        engine::Vector3 to;  // Up and Down: where the player is moved
        void Read(const engine::JsonReader& r);
    };

    /// A position with a yaw, and for cameras a downward pitch (degrees; 0 looks level).
    struct Pose {
        engine::Vector3 position;
        float yaw = 0.0f;
        float pitch = 0.0f;
        void Read(const engine::JsonReader& r);
    };
    /// One waypoint of a directed network. `next` holds indices into the same list; the first entry
    /// is the waypoint's constant successor. `yaw` faces the first link.
    struct Waypoint {
        std::string name;
        engine::Vector3 position;
        float yaw = 0.0f;
        std::vector<std::string> links;  // as written
        std::vector<int> next;           // resolved by CityLayout::Read
        bool spawn = true;               // car waypoints: traffic may appear here when the city loads
        void Read(const engine::JsonReader& r);
    };
    /// A parked-car spot by the curb; `type` as the car spot's type (Random 0, CarMedium 1, Truck 2).
    struct ParkedCar {
        std::string name;
        engine::Vector3 position;
        float yaw = 0.0f;
        int type = 0;
        void Read(const engine::JsonReader& r);
    };
    /// A still point: its action (stored as the action's number); `named` the index of the named
    /// figure it may create (-1: none) and whether it always does.
    struct StillPoint {
        std::string name;
        engine::Vector3 position;
        float yaw = 0.0f;
        StillNPCPoint::Action action = StillNPCPoint::Action::Random;
        int named = -1;
        bool alwaysGenerateNamed = false;
        void Read(const engine::JsonReader& r);
    };
    /// A spot that may hold a crate.
    struct CratePoint {
        std::string name;
        engine::Vector3 position;
        float yaw = 0.0f;
        void Read(const engine::JsonReader& r);
    };
    /// The square the wild items are scattered over: centre ± halfRange on x and z.
    struct WildItems {
        engine::Vector3 center;
        float halfRange = 0.0f;
        void Read(const engine::JsonReader& r);
    };
    /// A mission point; its index in `missionPoints` is the index missions list in their places.
    struct MissionPoint {
        std::string name;
        MP::Type type = MP::Type::General;  // stored as its number
        std::string kind;                   // Junction, Park, Roof, DeadEnd
        Pose start;                         // where the player is put
        Pose act;                           // origin and facing of offset placement
        Pose specCam;                       // the briefing camera, looking down by its pitch
        std::vector<Pose> objPlaces;
        void Read(const engine::JsonReader& r);
    };

    int version = 0;
    std::uint32_t seed = 0;
    float halfSize = 0.0f;
    std::vector<float> streetCentres;
    float roadWidth = 0.0f, sidewalkWidth = 0.0f;
    std::vector<Box> boxes;
    std::vector<Building> buildings;
    std::vector<Block> blocks;
    std::vector<Spot> spots;
    std::vector<Waypoint> charaWaypoints;  // populating order: the scene creates them in this order
    std::vector<Waypoint> carWaypoints;
    std::vector<ParkedCar> parkedCars;
    std::vector<Box> props;  // kind "bench"; solid, built like `boxes`
    std::vector<StillPoint> stillPoints;
    std::vector<CratePoint> cratePoints;
    WildItems wildItems;
    std::vector<MissionPoint> missionPoints;

    void Read(const engine::JsonReader& r);
    /// The first spot of this kind, or null.
    const Spot* FindSpot(const std::string& kind) const;
};

}  // namespace game
