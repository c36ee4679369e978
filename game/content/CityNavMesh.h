#pragma once
// CityNavMesh: the navigation mesh of the play city. The mesh is made from the layout's static
// boxes (ground, roads, sidewalks, park, walls, buildings, counters and props, each a solid
// volume), with an off-mesh link from every roof's Up spot to its Down spot so walkers can follow
// the player onto reachable roofs.
//
// Building it takes a few hundred milliseconds, so it is baked: `citynav` (tools/) writes
// assets/City/City.navmesh and, beside it, City.navmesh.key, the key of the layout it was made from
// (layout version, seed and a hash of the mesh input and build settings). At scene load the baked
// mesh is used when its key matches the loaded layout; otherwise the mesh is built on the spot and
// a warning says the bake is stale.

#include <filesystem>
#include <string>

#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshInput.h"
#include "game/content/CityLayout.h"

namespace game {

class CityNavMesh {
  public:
    /// The city's mesh build settings: the default walker (radius 0.4, height 1.8, climb 0.4).
    static engine::NavMeshBuildSettings Settings();
    /// What the mesh is made from.
    static engine::NavMeshInput Input(const CityLayout& city);
    /// Identifies the mesh `city` gives: "v<version> s<seed> <hash of input and settings>".
    static std::string Key(const CityLayout& city);

    /// The baked mesh and its key file inside an assets folder.
    static std::filesystem::path MeshFile(const std::filesystem::path& assetsDir);
    static std::filesystem::path KeyFile(const std::filesystem::path& assetsDir);
    /// The key stored beside the baked mesh; empty when there is none or it may not be read.
    static std::string BakedKey(const std::filesystem::path& assetsDir);

    /// Builds the mesh of `city` and writes it with its key into `assetsDir`. Needs a current
    /// runtime only for logging. False (logged) when the build or a write fails.
    static bool Bake(const CityLayout& city, const std::filesystem::path& assetsDir);

    /// Called by the Play scene builder once the city's boxes exist: gives the current runtime's
    /// NavigationWorld the city's mesh, loaded from the bake when its key matches, else built.
    /// Logs which and how long it took. False when there is no mesh afterwards.
    static bool SetUp(const CityLayout& city);
};

}  // namespace game
