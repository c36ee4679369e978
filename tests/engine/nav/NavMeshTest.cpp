// The navigation mesh: tiled build from boxes, solid boxes, queries, save and load.

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

#include <cmath>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "tests/common/LoggedErrors.h"
#include "tests/common/TempDir.h"
#include "tests/engine/nav/NavTestWorlds.h"

using namespace engine;

namespace {

// Bakes navigation meshes from small box worlds and checks what they answer. A test fills a
// NavMeshInput, bakes it (mostly through Built, with the default settings), then probes the result
// with SamplePosition, CalculatePath and Raycast, or sends it through Save and Load. Built records
// a failed bake without ending the test, so the checks after it still run. The damage tests
// rewrite a saved file byte by byte and expect Load to refuse it. The log is shared by the
// process, so a test that listens removes its sink before the captured string goes out of scope.
NavMesh& Built(NavMesh& mesh, const NavMeshInput& input) {
    EXPECT_TRUE(mesh.Build(input, DefaultNavMeshBuildSettings()));
    return mesh;
}

}  // namespace

TEST(NavMeshBuild, RefusesEmptyInputAndBadSettings) {
    NavMesh mesh;
    EXPECT_FALSE(mesh.Build(NavMeshInput{}, DefaultNavMeshBuildSettings()));
    NavMeshBuildSettings bad = DefaultNavMeshBuildSettings();
    // Zero is the edge of the "> 0" rule, and the world passed below is a valid one, so only the
    // setting can cause the refusal.
    bad.cellSize = 0.0f;
    {
        testing_support::ExpectLoggedError refused("cell size and height must be > 0");
        EXPECT_FALSE(mesh.Build(nav_test::WallWorld(), bad));
    }
    // The same mesh went through both refused builds, so neither may leave partial content behind.
    EXPECT_TRUE(mesh.empty());
}

TEST(NavMeshBuild, PathAcrossManyTilesIsCompleteAndStraight) {
    NavMeshInput input;
    input.AddGround(0.0f, 0.0f, 100.0f, 100.0f);
    NavMesh mesh;
    Built(mesh, input);
    // 100 / 25.6 is about 3.9, rounded up to 4 tiles a side, hence 4 x 4 = 16.
    EXPECT_GE(mesh.tileCount(), 16);  // 25.6 m tiles over 100 m
    EXPECT_GT(mesh.buildMilliseconds(), 0.0f);
    NavMeshPath path;
    ASSERT_TRUE(mesh.CalculatePath({2.0f, 0.0f, 2.0f}, {98.0f, 0.0f, 98.0f}, path));
    EXPECT_EQ(path.status, NavMeshPath::Status::Complete);
    // The straight diagonal is about 135.8 m. A path that bent at the tile borders it crosses
    // would exceed the half metre allowed.
    EXPECT_NEAR(path.Length(), Vector3::Distance({2.0f, 0.0f, 2.0f}, {98.0f, 0.0f, 98.0f}), 0.5f);
}

TEST(NavMeshBuild, EveryPartitionAndLedgeFilterGivesTheWayRoundTheWall) {
    using Partition = NavMeshBuildSettings::Partition;
    for (const Partition partition : {Partition::Watershed, Partition::Monotone, Partition::Layers}) {
        for (const bool ledges : {false, true}) {
            NavMeshBuildSettings settings = DefaultNavMeshBuildSettings();
            settings.partition = partition;
            settings.filterLedges = ledges;
            NavMesh mesh;
            ASSERT_TRUE(mesh.Build(nav_test::WallWorld(), settings));
            NavMeshPath path;
            ASSERT_TRUE(mesh.CalculatePath({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f}, path));
            EXPECT_EQ(path.status, NavMeshPath::Status::Complete);
            // Walking through the wall would be 10 m. Rounding its end with clearance, by way of
            // (6.4, 0), takes 2 x sqrt(6.4² + 5²), about 16.2 m, so the bounds accept only a tight
            // detour.
            EXPECT_GT(path.Length(), 16.0f) << static_cast<int>(partition) << " " << ledges;
            EXPECT_LT(path.Length(), 18.0f) << static_cast<int>(partition) << " " << ledges;
        }
    }
}

TEST(NavMeshBuild, SolidBoxHasWalkableTopButNoFloorInside) {
    NavMeshInput input;
    input.AddGround(-20.0f, -20.0f, 20.0f, 20.0f);
    input.AddBox(Bounds::FromMinMax({-5.0f, 0.0f, -5.0f}, {5.0f, 4.0f, 5.0f}));
    NavMesh mesh;
    Built(mesh, input);
    NavMeshHit hit;
    // From 0.5 m up with a 1 m reach, the top (3.5 m above) and the ground outside (5 m away) are
    // both out of range, so a hit could only be floor sealed inside the box.
    EXPECT_FALSE(mesh.SamplePosition({0.0f, 0.5f, 0.0f}, 1.0f, hit))
        << "floor inside the box at " << hit.position.y;
    ASSERT_TRUE(mesh.SamplePosition({0.0f, 4.5f, 0.0f}, 1.0f, hit));
    EXPECT_NEAR(hit.position.y, 4.0f, 0.02f);
    // The ground 5 m clear of the box must survive: only the box's own footprint is cut out.
    ASSERT_TRUE(mesh.SamplePosition({-10.0f, 0.5f, 0.0f}, 1.0f, hit));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.02f);
}

TEST(NavMeshBuild, TurnedBoxIsAnObstacle) {
    NavMeshInput input;
    input.AddGround(-10.0f, -10.0f, 10.0f, 10.0f);
    // A 10 m wall turned 45 degrees about the vertical axis, through the origin.
    input.AddBox({0.0f, 1.0f, 0.0f}, {5.0f, 1.0f, 0.25f}, Quaternion::Euler(0.0f, 45.0f, 0.0f));
    NavMesh mesh;
    Built(mesh, input);
    NavMeshHit hit;
    EXPECT_TRUE(mesh.Raycast({-2.0f, 0.0f, 2.0f}, {2.0f, 0.0f, -2.0f}, hit));
    // The origin is the wall's centre. Half the thickness plus the agent radius, 0.25 + 0.4, keeps
    // the nearest mesh about 0.65 m away, beyond the 0.3 m reach.
    EXPECT_FALSE(mesh.SamplePosition({0.0f, 0.0f, 0.0f}, 0.3f, hit));
}

TEST(NavMeshBuild, TiltedBoxIsARampUpToAPlatform) {
    // The run without a ramp is the control: it shows that the platform cannot be reached by
    // stepping up, so the complete path in the second run is owed to the ramp.
    for (const bool ramp : {false, true}) {
        NavMeshInput input;
        input.AddGround(-20.0f, -10.0f, 20.0f, 10.0f);
        input.AddBox(Bounds::FromMinMax({5.0f, 0.0f, -5.0f}, {15.0f, 1.5f, 5.0f}));  // platform
        if (ramp) {
            // 6 m long, rising 1.5 m towards +x: its top meets the platform's edge at x = 5.
            const float angle = std::asin(1.5f / 6.0f) * Mathf::Rad2Deg;
            // asin(1.5 / 6) is about 14.5 degrees. A positive turn about the z axis lifts the +x
            // end.
            const Quaternion tilt = Quaternion::AngleAxis(angle, Vector3::forward);
            const Vector3 half{3.0f, 0.1f, 2.0f};
            // The midpoint of the ramp's top face: half its length covers 3 x cos(14.5°), about
            // 2.9 m, horizontally, so x is about 2.1 and y is half the rise. The low end then
            // meets the ground near x = -0.8.
            const Vector3 topCentre{5.0f - 3.0f * std::cos(angle * Mathf::Deg2Rad), 0.75f, 0.0f};
            // AddBox takes the centre of the box, so step half the thickness down along the tilted
            // normal. Stepping straight down would shift the top face off the platform's edge.
            input.AddBox(topCentre - tilt * Vector3{0.0f, half.y, 0.0f}, half, tilt);
        }
        NavMesh mesh;
        Built(mesh, input);
        NavMeshPath path;
        // An unreachable target still returns true, with a path that goes part of the way; only
        // the status tells the two apart.
        ASSERT_TRUE(mesh.CalculatePath({-10.0f, 0.0f, 0.0f}, {10.0f, 1.5f, 0.0f}, path));
        EXPECT_EQ(path.status, ramp ? NavMeshPath::Status::Complete : NavMeshPath::Status::Partial);
    }
}

TEST(NavMeshQueries, SamplePositionFindsNearestPointWithinDistance) {
    NavMesh mesh;
    Built(mesh, nav_test::WallWorld());
    struct Case {
        Vector3 point;
        float maxDistance;
        bool found;
        float distance;
    };
    // The floor's top is at y = 0 and (3, 5) is clear of the wall, so the expected distance is
    // simply the height: 1 m up is within 2 m, 3 m up is not. The last point is 20 m past the edge
    // at x = 10.
    const Case cases[] = {
        {{3.0f, 1.0f, 5.0f}, 2.0f, true, 1.0f},    // above the floor
        {{3.0f, 0.0f, 5.0f}, 0.1f, true, 0.0f},    // on it
        {{3.0f, 3.0f, 5.0f}, 2.0f, false, 0.0f},   // too high for the range
        {{30.0f, 0.0f, 0.0f}, 5.0f, false, 0.0f},  // far off the edge
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(mesh.SamplePosition(c.point, c.maxDistance, hit), c.found) << c.point.x << "," << c.point.y;
        EXPECT_EQ(hit.hit, c.found);
        if (c.found) {
            EXPECT_NEAR(hit.distance, c.distance, 0.02f);
        }
    }
}

TEST(NavMeshQueries, PathGoesAroundTheWallAndRaycastStopsAtIt) {
    NavMesh mesh;
    Built(mesh, nav_test::WallWorld());
    NavMeshPath path;
    ASSERT_TRUE(mesh.CalculatePath({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f}, path));
    EXPECT_EQ(path.status, NavMeshPath::Status::Complete);
    // Round an end of the wall: at least twice the hypotenuse to (6.4, 0).
    EXPECT_GT(path.Length(), 2.0f * Vector3::Distance({0.0f, 0.0f, -5.0f}, {6.4f, 0.0f, 0.0f}) - 0.1f);

    NavMeshHit hit;
    EXPECT_TRUE(mesh.Raycast({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f}, hit));
    EXPECT_NEAR(hit.position.z, -0.65f, 0.25f);  // wall face minus the agent radius
    EXPECT_NEAR(hit.normal.z, -1.0f, 0.01f);
    // x = -8 runs through the passage between the floor's edge at -10 and the wall's end at -6. An
    // unblocked ray returns false but still fills in the position, with the ray's end.
    EXPECT_FALSE(mesh.Raycast({-8.0f, 0.0f, -5.0f}, {-8.0f, 0.0f, 5.0f}, hit));
    EXPECT_NEAR(hit.position.z, 5.0f, 0.01f);
}

TEST(NavMeshQueries, GapIsCrossedOnlyThroughTheLink) {
    struct Case {
        bool link;
        NavMeshPath::Status status;
    };
    for (const Case c :
         {Case{false, NavMeshPath::Status::Partial}, Case{true, NavMeshPath::Status::Complete}}) {
        NavMesh mesh;
        // The link's ends at x = ±1.6 lie just inside the mesh, which stops an agent radius short
        // of the platform edges, near ±1.4.
        Built(mesh, nav_test::GapWorld(c.link));
        NavMeshPath path;
        ASSERT_TRUE(mesh.CalculatePath({-6.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, path));
        EXPECT_EQ(path.status, c.status) << "link " << c.link;
    }
}

TEST(NavMeshFile, SavedMeshLoadsWithTheSameTilesAndPaths) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "gap.navmesh";
    NavMesh built;
    Built(built, nav_test::GapWorld(true));
    ASSERT_TRUE(built.Save(file));

    NavMesh loaded;
    ASSERT_TRUE(loaded.Load(file));
    EXPECT_EQ(loaded.tileCount(), built.tileCount());
    EXPECT_EQ(loaded.polygonCount(), built.polygonCount());
    ASSERT_EQ(loaded.offMeshLinks().size(), 1u);
    NavMeshPath a, b;
    // Both ends lie off the link's line z = 0, so the path must bend to reach it. Equal lengths
    // then show that the link came back in the same place.
    ASSERT_TRUE(built.CalculatePath({-6.0f, 0.0f, 1.0f}, {6.0f, 0.0f, -1.0f}, a));
    ASSERT_TRUE(loaded.CalculatePath({-6.0f, 0.0f, 1.0f}, {6.0f, 0.0f, -1.0f}, b));
    EXPECT_EQ(b.status, NavMeshPath::Status::Complete);
    EXPECT_FLOAT_EQ(a.Length(), b.Length());
}

namespace {

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are on file before a
// caller loads it. Truncating drops the tail of a longer earlier file.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Re-seals bytes with the file's closing checksum (FNV-1a 64 over everything before it), as a file
// crafted to pass the checksum would be.
void Reseal(std::string& bytes) {
    std::uint64_t h = 1469598103934665603ull;
    // The bytes must include the 8-byte checksum at the end; a shorter string would make this
    // unsigned subtraction wrap.
    const std::size_t body = bytes.size() - sizeof h;
    for (std::size_t i = 0; i < body; ++i) {
        // Without the cast, a char of 0x80 or above could be sign-extended and flip the upper bits
        // of the hash too.
        h = (h ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
    }
    std::memcpy(bytes.data() + body, &h, sizeof h);
}

}  // namespace

TEST(NavMeshFile, DamagedTruncatedOrMissingFilesAreRefusedWithTheirNameAndNeverRead) {
    testing_support::TempDir dir;
    NavMesh built;
    Built(built, nav_test::WallWorld());
    const auto good = dir.path() / "wall.navmesh";
    ASSERT_TRUE(built.Save(good));
    const std::string bytes = ReadBytes(good);
    std::string logged;
    const int errorsBefore = Log::ErrorCount();  // the count is the process's, over every test
    const int sink = Log::AddSink([&](Log::Level, std::string_view line) { logged += line; });
    const auto bad = dir.path() / "bad.navmesh";
    int refused = 0, cases = 0;
    auto expectRefused = [&](const std::string& damaged) {
        WriteBytes(bad, damaged);
        NavMesh loaded;
        ++cases;
        // Counts only when Load fails and the mesh is left empty, so one comparison with cases
        // covers all the damaged files.
        refused += !loaded.Load(bad) && loaded.empty();
    };
    for (std::size_t keep :
         {std::size_t{0}, std::size_t{3}, std::size_t{15}, bytes.size() / 2, bytes.size() - 1}) {
        expectRefused(bytes.substr(0, keep));
    }
    // 97 is one more than a multiple of 8, so successive flips fall on different bytes of an
    // 8-byte word: 0, 1, 2 and so on. XOR with a non-zero value is sure to change the byte.
    for (std::size_t at = 0; at < bytes.size(); at += 97) {  // one flipped byte anywhere
        std::string damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
        expectRefused(damaged);
    }
    NavMesh loaded;
    EXPECT_FALSE(loaded.Load(dir.path() / "missing.navmesh"));
    Log::RemoveSink(sink);
    EXPECT_EQ(refused, cases);
    EXPECT_NE(logged.find("bad.navmesh: damaged (checksum mismatch)"), std::string::npos);
    EXPECT_NE(logged.find("missing.navmesh"), std::string::npos);
    EXPECT_EQ(Log::ErrorCount(), errorsBefore) << "a bad bake is the caller's to rebuild: a warning";
}

TEST(NavMeshFile, ATileWhoseCountsOverrunItIsRefusedEvenWithAMatchingChecksum) {
    testing_support::TempDir dir;
    NavMesh built;
    Built(built, nav_test::WallWorld());
    const auto file = dir.path() / "wall.navmesh";
    ASSERT_TRUE(built.Save(file));
    std::string bytes = ReadBytes(file);
    const int magic = 'D' << 24 | 'N' << 16 | 'A' << 8 | 'V';  // a Detour tile's first bytes
    // Searches for the int's bytes in this machine's own order, which finds the first tile
    // wherever the file's header ends.
    const auto tile = bytes.find(std::string(reinterpret_cast<const char*>(&magic), sizeof magic));
    ASSERT_NE(tile, std::string::npos);
    constexpr std::size_t kPolyCount = 6 * sizeof(int);  // magic, version, x, y, layer, userId
    const int huge = 1 << 20;
    std::memcpy(bytes.data() + tile + kPolyCount, &huge, sizeof huge);
    // Must follow the patch: with a stale checksum the file would be refused earlier and the tile
    // count check would not be reached.
    Reseal(bytes);
    WriteBytes(file, bytes);
    std::string logged;
    const int sink = Log::AddSink([&](Log::Level, std::string_view line) { logged += line; });
    NavMesh loaded;
    EXPECT_FALSE(loaded.Load(file));
    Log::RemoveSink(sink);
    EXPECT_TRUE(loaded.empty());
    EXPECT_NE(logged.find("damaged tile: tile counts do not fit its size"), std::string::npos) << logged;
}

TEST(NavMeshBuild, LinkThatCannotBeJoinedIsReported) {
    struct Case {
        OffMeshLinkDef link;
        const char* warning;
    };
    // The first link is 120 m long against 25.6 m tiles; the second ends 5 m above the platform
    // with a radius of 0.5 m.
    const Case cases[] = {
        {{{-60.0f, 0.0f, 0.0f}, {60.0f, 0.0f, 0.0f}, 0.5f, true}, "spans more than one tile"},
        {{{-6.0f, 0.0f, 0.0f}, {6.0f, 5.0f, 0.0f}, 0.5f, true}, "farther than its radius"},
    };
    for (const Case& c : cases) {
        NavMeshInput input;
        input.AddBox(Bounds::FromMinMax({-70.0f, -1.0f, -4.0f}, {-1.0f, 0.0f, 4.0f}));
        input.AddBox(Bounds::FromMinMax({1.0f, -1.0f, -4.0f}, {70.0f, 0.0f, 4.0f}));
        input.AddOffMeshLink(c.link);
        std::string logged;
        const int sink = Log::AddSink([&](Log::Level, std::string_view line) { logged += line; });
        NavMesh mesh;
        // The bake must still succeed: a link that cannot be joined is reported, not treated as a
        // failure.
        Built(mesh, input);
        Log::RemoveSink(sink);
        EXPECT_NE(logged.find(c.warning), std::string::npos) << logged;
        NavMeshPath path;
        ASSERT_TRUE(mesh.CalculatePath({-62.0f, 0.0f, 0.0f}, {62.0f, 0.0f, 0.0f}, path));
        // Nothing else bridges the 2 m gap, so a partial path confirms that the reported link is
        // not usable.
        EXPECT_EQ(path.status, NavMeshPath::Status::Partial);
    }
}
