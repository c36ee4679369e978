// The city layout as the game reads it, and the city's navigation mesh: the baked mesh belongs to
// the committed layout, a stale bake is rebuilt, and the mesh carries the waypoint networks, the
// roofs and the mission points.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationWorld.h"
#include "game/content/CityLayout.h"
#include "game/content/CityNavMesh.h"
#include "tests/common/LogCapture.h"
#include "tests/common/LoggedErrors.h"
#include "tests/common/TempDir.h"

namespace {

using game::CityLayout;
using game::CityNavMesh;

// BRAKVALE_SOURCE_DIR comes from the build as a string, so the tests read the source tree's own
// assets whatever folder they are run from.
const std::filesystem::path kAssets = std::filesystem::path(BRAKVALE_SOURCE_DIR) / "assets";

// Only the assets folder differs from the default runtime, so a test picks the committed layout or
// a temporary copy by the path it passes here.
engine::RuntimeDef AssetsIn(const std::filesystem::path& dir) {
    engine::RuntimeDef def = engine::DefaultRuntimeDef();
    def.assetsDir = dir;
    return def;
}

using testing_support::LogCapture;

/// A temporary assets folder holding a copy of the committed layout, possibly edited.
struct TempCity {
    testing_support::TempDir dir;
    // The edit runs on the parsed JSON before it is written, so one test can damage a single
    // field. An empty std::function tests false, so the default argument gives an unedited copy.
    explicit TempCity(const std::function<void(nlohmann::json&)>& edit = {}) {
        // An ofstream does not create missing folders, so City has to exist before the write
        // below.
        std::filesystem::create_directories(dir / "City");
        std::ifstream in(kAssets / "City" / "City.json");
        nlohmann::json city = nlohmann::json::parse(in);
        if (edit) {
            edit(city);
        }
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete before a test starts a runtime on it.
        std::ofstream(dir / "City/City.json") << city.dump(1);
    }
};

/// The committed layout and its mesh, built once for the mesh tests.
struct CityMeshTest : ::testing::Test {
    // The runtime lives only as long as this function. The layout is therefore copied into an
    // object the suite owns, and the mesh is loaded into a NavMesh of its own. The mesh comes from
    // the committed bake and is not built here, so the tests below judge the shipped file.
    static void SetUpTestSuite() {
        engine::Runtime runtime(AssetsIn(kAssets));
        city = std::make_shared<CityLayout>(*engine::Resources::Load<CityLayout>("City/City"));
        mesh = std::make_unique<engine::NavMesh>();
        ASSERT_TRUE(mesh->Load(CityNavMesh::MeshFile(kAssets)));
    }
    // Statics would otherwise live until the program exits; resetting them frees the layout and
    // the mesh once the last test of the suite has run.
    static void TearDownTestSuite() {
        mesh.reset();
        city.reset();
    }
    static std::shared_ptr<CityLayout> city;
    static std::unique_ptr<engine::NavMesh> mesh;
};
std::shared_ptr<CityLayout> CityMeshTest::city;
std::unique_ptr<engine::NavMesh> CityMeshTest::mesh;

}  // namespace

// The raw JSON is parsed a second time as an independent reference, so a list that the reader
// shortens or skips shows up as a difference in size.
TEST(CityLayoutRecord, ReadsTheNetworksWithLinksResolvedToIndices) {
    engine::Runtime runtime(AssetsIn(kAssets));
    auto city = engine::Resources::Load<CityLayout>("City/City");
    ASSERT_TRUE(city) << engine::Resources::LastError();
    std::ifstream in(kAssets / "City" / "City.json");
    const nlohmann::json raw = nlohmann::json::parse(in);
    EXPECT_EQ(city->seed, raw["seed"].get<std::uint32_t>());
    ASSERT_EQ(city->charaWaypoints.size(), raw["charaWaypoints"].size());
    ASSERT_EQ(city->carWaypoints.size(), raw["carWaypoints"].size());
    EXPECT_EQ(city->missionPoints.size(), raw["missionPoints"].size());
    EXPECT_EQ(city->stillPoints.size(), raw["stillPoints"].size());
    // Links are resolved within their own list: a character waypoint's indices point into
    // charaWaypoints and a car waypoint's into carWaypoints. If links[0] names the waypoint at
    // index 7, next[0] must be 7.
    for (const auto* list : {&city->charaWaypoints, &city->carWaypoints}) {
        for (const CityLayout::Waypoint& wp : *list) {
            // This must stop the test on a mismatch, because the loop below indexes both vectors
            // with the same k.
            ASSERT_EQ(wp.next.size(), wp.links.size());
            for (size_t k = 0; k < wp.next.size(); ++k) {
                EXPECT_EQ((*list)[static_cast<size_t>(wp.next[k])].name, wp.links[k]);
            }
        }
    }
    // Only the first mission point is looked at in detail: it needs at least one object place, and
    // its camera a positive pitch and a position higher than the act position.
    const CityLayout::MissionPoint& first = city->missionPoints.front();
    EXPECT_FALSE(first.objPlaces.empty());
    EXPECT_GT(first.specCam.pitch, 0.0f);
    EXPECT_GT(first.specCam.position.y, first.act.position.y);
}

// Each case damages one field of an otherwise good layout, so the refusal can only come from that
// field. The expected text includes the array index, such as charaWaypoints[3].links, so the
// message leads to the exact record.
TEST(CityLayoutRecord, BadPeopleAndMissionDataIsRefusedNamingTheField) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> edit;
        const char* field;
    };
    const std::vector<Case> cases = {
        {"unknown link", [](nlohmann::json& c) { c["charaWaypoints"][3]["links"][0] = "Nowhere"; },
         "charaWaypoints[3].links"},
        {"no links", [](nlohmann::json& c) { c["carWaypoints"][5]["links"] = nlohmann::json::array(); },
         "carWaypoints[5].links"},
        {"still action", [](nlohmann::json& c) { c["stillPoints"][0]["action"] = 8; },
         "stillPoints[0].action"},
        {"car type", [](nlohmann::json& c) { c["parkedCars"][1]["type"] = 3; }, "parkedCars[1].type"},
        {"no object places",
         [](nlohmann::json& c) { c["missionPoints"][2]["objPlaces"] = nlohmann::json::array(); },
         "missionPoints[2].objPlaces"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the runtime, so it is destroyed after it: the folder is still there for
        // as long as the runtime exists.
        TempCity temp(c.edit);
        engine::Runtime runtime(AssetsIn(temp.dir.path()));
        // Has to exist before the load, since the error it waits for is logged during that call.
        // LastError is checked separately below and must name the same field.
        testing_support::ExpectLoggedError refused(c.field);
        EXPECT_FALSE(engine::Resources::Load<CityLayout>("City/City"));
        EXPECT_NE(engine::Resources::LastError().find(c.field), std::string::npos)
            << engine::Resources::LastError();
    }
}

// Two checks back each other up: the stored key must match the layout's key, and a fresh build
// must give the same mesh. The meshes are compared by tile and polygon counts, not byte by byte.
TEST(CityNavMeshBake, TheCommittedBakeIsOfTheCommittedLayoutAndEqualsAFreshBuild) {
    engine::Runtime runtime(AssetsIn(kAssets));
    auto city = engine::Resources::Load<CityLayout>("City/City");
    ASSERT_TRUE(city);
    EXPECT_EQ(CityNavMesh::BakedKey(kAssets), CityNavMesh::Key(*city))
        << "assets/City/City.navmesh is stale: run citynav after citygen";
    engine::NavMesh baked, fresh;
    ASSERT_TRUE(baked.Load(CityNavMesh::MeshFile(kAssets)));
    ASSERT_TRUE(fresh.Build(CityNavMesh::Input(*city), CityNavMesh::Settings()));
    EXPECT_EQ(baked.tileCount(), fresh.tileCount());
    EXPECT_EQ(baked.polygonCount(), fresh.polygonCount());
}

// Three copies each differ from the original in one respect, so every key comparison tests one
// input. Half a metre on a single box or one step of the seed must change the key, while clearing
// the still points must not.
TEST(CityNavMeshBake, TheKeyFollowsTheGeometryAndTheSeed) {
    engine::Runtime runtime(AssetsIn(kAssets));
    CityLayout city = *engine::Resources::Load<CityLayout>("City/City");
    const std::string key = CityNavMesh::Key(city);
    CityLayout moved = city;
    moved.boxes.back().center.x += 0.5f;
    CityLayout reseeded = city;
    reseeded.seed += 1;
    CityLayout peopleOnly = city;
    peopleOnly.stillPoints.clear();  // people do not shape the mesh
    EXPECT_NE(CityNavMesh::Key(moved), key);
    EXPECT_NE(CityNavMesh::Key(reseeded), key);
    EXPECT_EQ(CityNavMesh::Key(peopleOnly), key);
}

// The first half bakes and loads with a matching key; the second spoils the key and expects a
// rebuild. The inner braces end the first runtime before the second one starts on the same folder.
TEST(CityNavMeshBake, SceneSetUpLoadsAMatchingBakeAndRebuildsAStaleOne) {
    TempCity temp;
    {
        engine::Runtime runtime(AssetsIn(temp.dir.path()));
        auto city = engine::Resources::Load<CityLayout>("City/City");
        ASSERT_TRUE(CityNavMesh::Bake(*city, temp.dir.path()));
        // Created after Bake, so the capture holds only what SetUp logs.
        LogCapture log;
        ASSERT_TRUE(CityNavMesh::SetUp(*city));
        EXPECT_TRUE(log.Has("loaded the bake"));
        EXPECT_TRUE(runtime.Get<engine::NavigationWorld>().hasNavMesh());
    }
    // Opening the file this way truncates it, so the old key is replaced whole. The mesh file
    // beside it is untouched and still right, which shows that the key alone decides whether the
    // bake counts as stale.
    std::ofstream(CityNavMesh::KeyFile(temp.dir.path())) << "v1 s0 0000000000000000\n";
    engine::Runtime runtime(AssetsIn(temp.dir.path()));
    auto city = engine::Resources::Load<CityLayout>("City/City");
    LogCapture log;
    ASSERT_TRUE(CityNavMesh::SetUp(*city));
    EXPECT_TRUE(log.Has("is not of this layout"));
    EXPECT_TRUE(log.Has("built in"));
    // The polygon count shows that the rebuild put a real mesh into the navigation world and not
    // an empty one.
    EXPECT_GT(runtime.Get<engine::NavigationWorld>().navMesh().polygonCount(), 1000);
}

// The bake and its key are assets: a FIFO would block the scene load forever, and a link out of the
// assets folder is not the bake. Either is refused with a warning naming it, and the mesh is built.
TEST(CityNavMeshBake, ABakeOrKeyThatIsAFifoOrLinksOutOfTheAssetsIsNotReadButRebuilt) {
    // One folder serves all cases and lies apart from each case's assets folder, so a link into it
    // leaves the assets.
    testing_support::TempDir outside{"brakvale-outside"};
    struct Case {
        const char* what;
        // Points to KeyFile or MeshFile, which turn an assets folder into the path of the key or
        // the bake, so one loop body handles both files.
        std::filesystem::path (*file)(const std::filesystem::path&);
        bool fifo;  // else a link to a copy outside the assets folder
        const char* refusal;
    };
    const Case cases[] = {
        {"key is a FIFO", CityNavMesh::KeyFile, true, "City.navmesh.key: is not a regular file"},
        {"bake is a FIFO", CityNavMesh::MeshFile, true, "City.navmesh: is not a regular file"},
        {"key links out", CityNavMesh::KeyFile, false,
         "City.navmesh.key: resolves outside the assets folder"},
        {"bake links out", CityNavMesh::MeshFile, false, "City.navmesh: resolves outside the assets folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempCity temp;
        engine::Runtime runtime(AssetsIn(temp.dir.path()));
        auto city = engine::Resources::Load<CityLayout>("City/City");
        ASSERT_TRUE(CityNavMesh::Bake(*city, temp.dir.path()));
        const std::filesystem::path file = c.file(temp.dir.path());
        const std::filesystem::path copy = outside / file.filename().string();
        // The copy is made before the original is removed and has the same bytes, so a linked file
        // is refused for where it lies and not for its content. Overwriting is needed because the
        // key appears in two cases, as does the bake, and both write the same name into the shared
        // folder.
        std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(file);
        if (c.fifo) {
            ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        } else {
            std::filesystem::create_symlink(copy, file);
        }
        LogCapture log;
        ASSERT_TRUE(CityNavMesh::SetUp(*city));
        EXPECT_TRUE(log.Has(c.refusal));
        // Together these lines pin down the path taken: the bake is not loaded, it is not reported
        // as stale, and the mesh is built anew.
        EXPECT_FALSE(log.Has("loaded the bake"));
        EXPECT_FALSE(log.Has("is not of this layout")) << "the bake is refused, not stale";
        EXPECT_TRUE(log.Has("built in"));
        EXPECT_GT(runtime.Get<engine::NavigationWorld>().navMesh().polygonCount(), 1000);
    }
}

// A waypoint may lie at most half a metre from the mesh. Each link is then tried as a path in its
// own direction, from the waypoint to the target its index names.
TEST_F(CityMeshTest, EveryCharacterWaypointIsOnTheMeshAndEachLinkIsWalkableWithoutDetour) {
    for (const CityLayout::Waypoint& wp : city->charaWaypoints) {
        engine::NavMeshHit hit;
        ASSERT_TRUE(mesh->SamplePosition(wp.position, 0.5f, hit)) << wp.name;
        for (int n : wp.next) {
            const engine::Vector3 to = city->charaWaypoints[static_cast<size_t>(n)].position;
            engine::NavMeshPath path;
            ASSERT_TRUE(mesh->CalculatePath(wp.position, to, path)) << wp.name;
            EXPECT_EQ(path.status, engine::NavMeshPath::Status::Complete) << wp.name;
            const float straight = engine::Vector3::Distance(wp.position, to);
            // The factor allows for small bends, and the fixed metre keeps short links from
            // failing on a tiny detour. A 40 m link may take up to 49 m, and a 2 m link up to 3.4
            // m.
            EXPECT_LE(path.Length(), 1.2f * straight + 1.0f)
                << wp.name << " -> " << city->charaWaypoints[static_cast<size_t>(n)].name;
        }
    }
}

// Up spots start at street level and carry the roof point in their "to" field, so a complete path
// proves that the mesh joins the two.
TEST_F(CityMeshTest, RoofsAreReachedFromTheStreetAndMissionPlacesAreOnTheMesh) {
    for (const CityLayout::Spot& up : city->spots) {
        if (up.kind != "Up") {
            continue;
        }
        engine::NavMeshPath path;
        ASSERT_TRUE(mesh->CalculatePath(up.position, up.to, path)) << up.name;
        EXPECT_EQ(path.status, engine::NavMeshPath::Status::Complete) << up.name;
        // The path's last corner must be at roof height, so a path that ends on the ground below
        // the target does not pass.
        EXPECT_NEAR(path.corners.back().y, up.to.y, 0.3f) << up.name;
    }
    for (const CityLayout::MissionPoint& mp : city->missionPoints) {
        std::vector<engine::Vector3> places{mp.start.position, mp.act.position};
        for (const CityLayout::Pose& p : mp.objPlaces) {
            places.push_back(p.position);
        }
        for (const engine::Vector3& p : places) {
            engine::NavMeshHit hit;
            // The search radius of one metre could also find a surface at another height, so the
            // height is then held to 0.3 m.
            EXPECT_TRUE(mesh->SamplePosition(p, 1.0f, hit)) << mp.name;
            EXPECT_NEAR(hit.position.y, p.y, 0.3f) << mp.name;
        }
    }
}
