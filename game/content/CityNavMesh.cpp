/*
 * Gives the play city its walkable mesh, either read from a bake on disk or built from the layout.
 * Input and Settings define the mesh and Key condenses both into one line of text, so baking,
 * loading and checking all rest on the same data. Bake writes the mesh and then its key. SetUp
 * works out the key of the loaded layout, compares it with the stored one and tries the bake only
 * on a match; if that does not give a mesh, it builds one from the same input.
 */
#include "game/content/CityNavMesh.h"

#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/math/Bounds.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavigationWorld.h"

namespace game {

namespace {

/// FNV-1a over raw bytes: enough to tell one mesh input from another.
struct Fnv {
    std::uint64_t value = 1469598103934665603ULL;
    // Mixes each byte in by exclusive-or and then multiplies, so the result depends on the order
    // of the bytes as well as their values. The unsigned product simply wraps at 64 bits.
    // Successive calls carry on from the same value, so reordering Add calls changes the keys and
    // stored ones stop matching.
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value ^= bytes[i];
            value *= 1099511628211ULL;
        }
    }
    // Hashes the bits rather than the number, so 0.0f and -0.0f count as different input.
    void Add(float v) { Add(&v, sizeof v); }
    void Add(int v) { Add(&v, sizeof v); }
    void Add(const engine::Vector3& v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
};

/// `file` (the bake or its key) when it may be read as an asset of `assetsDir`, as Resources reads
/// assets (a FIFO would block the scene load, a link out of the folder is not the bake); a refused one
/// is warned about, and the mesh is built instead.
std::optional<std::filesystem::path> BakeFile(const std::filesystem::path& assetsDir,
                                              const std::filesystem::path& file) {
    std::string refusal;
    // The path is made relative by its text alone: "assets/City/City.navmesh" under "assets"
    // becomes "City/City.navmesh".
    auto found =
        engine::ResourceCache::FindAssetFile(assetsDir, file.lexically_relative(assetsDir).string(), refusal);
    if (!refusal.empty()) {
        engine::Log::Warning("City navmesh: ", refusal, "; not read");
    }
    return found;
}

// A setting that shapes the mesh has to be added here as well; otherwise changing it would leave
// the key as it was, and SetUp would accept a bake made with the old value.
void HashSettings(const engine::NavMeshBuildSettings& s, Fnv& h) {
    for (float v : {s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope, s.cellSize, s.cellHeight,
                    s.regionMinArea, s.regionMergeArea, s.edgeMaxLength, s.edgeMaxError,
                    s.detailSampleDistance, s.detailSampleMaxError}) {
        h.Add(v);
    }
    h.Add(s.tileSize);
    h.Add(s.vertsPerPoly);
    h.Add(static_cast<int>(s.partition));
    h.Add(s.filterLedges ? 1 : 0);
}

void AddBoxes(const std::vector<CityLayout::Box>& boxes, engine::NavMeshInput& input) {
    for (const CityLayout::Box& box : boxes) {
        input.AddBox(engine::Bounds(box.center, box.size * 0.5f));  // centre and half size
    }
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Binary mode keeps the line end a single byte on every platform. A file that cannot be opened
// leaves the stream failed, so the result is false.
bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text << "\n";
    return static_cast<bool>(out);
}

}  // namespace

engine::NavMeshBuildSettings CityNavMesh::Settings() {
    return engine::DefaultNavMeshBuildSettings();
}

engine::NavMeshInput CityNavMesh::Input(const CityLayout& city) {
    engine::NavMeshInput input;
    AddBoxes(city.boxes, input);
    AddBoxes(city.props, input);
    for (const CityLayout::Spot& up : city.spots) {
        if (up.kind != "Up") {
            continue;
        }
        // The Up spot's destination is its roof's Down spot; one two-way link joins them.
        input.AddOffMeshLink({up.position, up.to, 0.6f, true});
    }
    return input;
}

std::string CityNavMesh::Key(const CityLayout& city) {
    const engine::NavMeshInput input = Input(city);
    Fnv h;
    // Vertices and indices are hashed as raw memory, so the sizes are counts times the element
    // size.
    h.Add(input.vertices().data(), input.vertices().size() * sizeof(float));
    h.Add(input.indices().data(), input.indices().size() * sizeof(int));
    for (const engine::NavMeshSolidVolume& solid : input.solids()) {
        for (const engine::Vector3& corner : solid.footprint) {
            h.Add(corner);
        }
        h.Add(solid.minY);
        h.Add(solid.maxY);
    }
    for (const engine::OffMeshLinkDef& link : input.links()) {
        h.Add(link.start);
        h.Add(link.end);
        h.Add(link.radius);
        h.Add(link.bidirectional ? 1 : 0);
    }
    HashSettings(Settings(), h);
    char text[96];
    // Version 3 and seed 42 give "v3 s42 " followed by the hash as 16 hexadecimal digits, padded
    // with zeros. The longest possible text is well under the 96 bytes of the buffer.
    std::snprintf(text, sizeof text, "v%d s%" PRIu32 " %016" PRIx64, city.version, city.seed, h.value);
    return text;
}

std::filesystem::path CityNavMesh::MeshFile(const std::filesystem::path& assetsDir) {
    return assetsDir / "City" / "City.navmesh";
}

std::filesystem::path CityNavMesh::KeyFile(const std::filesystem::path& assetsDir) {
    return assetsDir / "City" / "City.navmesh.key";
}

std::string CityNavMesh::BakedKey(const std::filesystem::path& assetsDir) {
    const auto file = BakeFile(assetsDir, KeyFile(assetsDir));
    if (!file) {
        return {};
    }
    std::ifstream in(*file);
    std::string key;
    // Reads the first line only and drops the line end that WriteText added, so the result can be
    // compared directly with Key.
    std::getline(in, key);
    return key;
}

bool CityNavMesh::Bake(const CityLayout& city, const std::filesystem::path& assetsDir) {
    engine::NavMesh mesh;
    if (!mesh.Build(Input(city), Settings())) {
        engine::Log::Error("City navmesh: the build failed");
        return false;
    }
    // The mesh goes first, and a failed save skips the key, so a new key is not put beside a mesh
    // that was not saved.
    if (!mesh.Save(MeshFile(assetsDir)) || !WriteText(KeyFile(assetsDir), Key(city))) {
        engine::Log::Error("City navmesh: cannot write ", MeshFile(assetsDir).string());
        return false;
    }
    engine::Log::Info("City navmesh: baked ", mesh.tileCount(), " tiles, ", mesh.polygonCount(),
                      " polygons in ", mesh.buildMilliseconds(), " ms");
    return true;
}

bool CityNavMesh::SetUp(const CityLayout& city) {
    const auto start = std::chrono::steady_clock::now();
    engine::NavigationWorld& world = engine::Runtime::Current().Get<engine::NavigationWorld>();
    const std::filesystem::path assets = engine::Runtime::Current().resources().assetsDir();
    const std::string key = Key(city);
    const std::string baked = BakedKey(assets);
    // Key's text starts with "v" and is never empty, so a missing key file, which reads as empty,
    // cannot match. The mesh file is looked up only after a match.
    const auto bake = baked == key ? BakeFile(assets, MeshFile(assets)) : std::nullopt;
    if (bake && world.Load(*bake)) {
        engine::Log::Info("City navmesh: loaded the bake in ", MillisecondsSince(start), " ms");
        return true;
    }
    // With no stored key the build goes ahead without this warning. It is also skipped when the
    // keys agree but the mesh did not load.
    if (!baked.empty() && baked != key) {  // a refused or damaged bake has been warned about already
        engine::Log::Warning("City navmesh: the bake (", baked, ") is not of this layout (", key,
                             "); building it now. Run citynav to bake it again.");
    }
    const bool built = world.Build(Input(city), Settings());
    engine::Log::Info("City navmesh: built in ", MillisecondsSince(start), " ms");
    return built;
}

}  // namespace game
