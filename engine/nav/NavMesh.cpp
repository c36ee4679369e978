/*
 * Builds a tiled Detour navigation mesh from input geometry, or restores one from a saved bake,
 * and answers nearest-point, path and ray queries on it. Build and Load both clear the old content
 * first, then create the mesh, add its tiles and set up the query object last, so a non-null query
 * implies an initialised mesh. Each query snaps its start to a polygon through Impl::Nearest,
 * which yields 0 without a query object or with nothing in reach. Worker threads only fill tile
 * results; the mesh itself changes on the calling thread alone.
 */
#include "engine/nav/NavMesh.h"

#include <DetourCommon.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshImpl.h"
#include "engine/nav/NavMeshTileBuilder.h"
#include "engine/nav/NavMeshTileCheck.h"

namespace engine {

namespace {

// [SECTION] Helpers

constexpr int kMaxPathPolys = 2048;
constexpr int kMaxCorners = 512;
constexpr unsigned int kFileMagic = 0x564E4B42;       // "BKNV"
constexpr unsigned int kFileVersion = 2;              // 2: a checksum of every byte closes the file
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;  // a city's bake is a few megabytes
/// At most 2^14 tiles per mesh (Detour splits 22 bits of a polygon reference between tile and polygon).
constexpr unsigned int kMaxTileBits = 14;
/// The narrowest tile a mesh may have, metres.
constexpr float kMinTileWorld = 1.0f;

void ToArray(const Vector3& v, float out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
Vector3 FromArray(const float* a) {
    return {a[0], a[1], a[2]};
}

/// Empty when the settings are within their limits, else what is wrong.
std::string CheckSettings(const NavMeshBuildSettings& s) {
    // The negated form refuses NaN as well, since every ordered comparison with NaN is false.
    // Build divides by cellHeight, so zero must not get past here.
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f)) {
        return "cell size and height must be > 0";
    }
    if (!(s.agentRadius > 0.0f) || !(s.agentHeight > 0.0f)) {
        return "agent radius and height must be > 0";
    }
    // Zero climb is accepted, but a climb equal to the agent's height is refused.
    if (s.agentMaxClimb < 0.0f || s.agentMaxClimb >= s.agentHeight) {
        return "agent climb must be 0..height";
    }
    if (s.agentMaxSlope < 0.0f || s.agentMaxSlope > 90.0f) {
        return "agent slope must be 0..90 degrees";
    }
    if (s.tileSize < 16 || s.tileSize > 1024) {
        return "tile size must be 16..1024 cells";
    }
    // A query walks every tile cell its search box touches: millimetre tiles would take forever.
    if (const float tileWorld = static_cast<float>(s.tileSize) * s.cellSize;
        !(tileWorld >= kMinTileWorld) || !std::isfinite(tileWorld)) {
        return "tile width (tile size x cell size) must be at least 1 m";
    }
    // A Detour polygon has a fixed array of DT_VERTS_PER_POLYGON vertex indices, so a larger
    // polygon could not be stored.
    if (s.vertsPerPoly < 3 || s.vertsPerPoly > DT_VERTS_PER_POLYGON) {
        return "vertices per polygon must be 3..6";
    }
    if (s.workerThreads < 0) {
        return "worker threads must be >= 0";
    }
    // The bound scales with the cell: at cellSize 0.2 the smallest accepted distance is 0.18 m.
    if (s.detailSampleDistance < 0.9f * s.cellSize) {
        return "detail sample distance must be >= 0.9 cells";
    }
    if (s.detailSampleMaxError < 0.0f) {
        return "detail sample error must be >= 0";
    }
    return {};
}

// The outcome of one tile. `data` is a raw buffer with no destructor behind it: whoever holds the
// result must hand it to addTile or release it with dtFree. `failure` stays null when no error was
// reported, even if `data` is null too.
struct TileResult {
    unsigned char* data = nullptr;
    int size = 0;
    const char* failure = nullptr;
};

/// Builds every tile on `threads` workers; tile (x, z) lands at index z * tilesX + x.
std::vector<TileResult> BuildTiles(const NavMeshTileBuilder& builder, int threads) {
    const int count = builder.tilesX() * builder.tilesZ();
    std::vector<TileResult> results(static_cast<std::size_t>(count));
    std::atomic<int> next{0};
    // Each increment of `next` hands one index to one worker, so no two threads write the same
    // result and the vector, sized beforehand, needs no lock. With tilesX 5, index 7 becomes tile
    // (2, 1). BuildTile runs concurrently on the one builder, so it must not change shared state.
    auto work = [&] {
        for (int i = next++; i < count; i = next++) {
            TileResult& r = results[static_cast<std::size_t>(i)];
            r.data = builder.BuildTile(i % builder.tilesX(), i / builder.tilesX(), r.size, r.failure);
        }
    };
    std::vector<std::thread> pool;
    // More workers than tiles would find nothing to do. The loop starts at 1 because the caller
    // counts as a worker: 8 threads and 3 tiles start 2 extra threads.
    const int workers = std::min(threads, count);
    for (int i = 1; i < workers; ++i) {
        pool.emplace_back(work);
    }
    work();  // the calling thread takes a share too
    // The workers hold references to this function's locals, so all of them must end before it
    // returns.
    for (std::thread& t : pool) {
        t.join();
    }
    return results;
}

/// Warns about links the mesh cannot use: an end off the mesh, or ends more than a tile apart
/// (Detour joins a link only within its tile and the neighbouring ones).
void CheckLinks(const NavMesh& mesh, const std::vector<OffMeshLinkDef>& links, const Vector3& origin,
                float tile) {
    for (std::size_t i = 0; i < links.size(); ++i) {
        const OffMeshLinkDef& link = links[i];
        NavMeshHit hit;
        // SamplePosition needs the query object, so this check has to run after InitQuery; before
        // it, every link would be reported.
        if (!mesh.SamplePosition(link.start, link.radius, hit) ||
            !mesh.SamplePosition(link.end, link.radius, hit)) {
            Log::Warning("NavMesh: off-mesh link ", i, " has an end farther than its radius from the mesh");
        }
        // Floor numbers tiles correctly below the origin too: with 10 m tiles, -0.5 gives -1,
        // where a plain cast gives 0. The axes are tested separately, so diagonal neighbours pass.
        // From origin 0, ends at x 9 and 21 fall in tiles 0 and 2, which draws the warning.
        auto tileOf = [&](float v, float o) { return static_cast<int>(std::floor((v - o) / tile)); };
        if (std::abs(tileOf(link.start.x, origin.x) - tileOf(link.end.x, origin.x)) > 1 ||
            std::abs(tileOf(link.start.z, origin.z) - tileOf(link.end.z, origin.z)) > 1) {
            Log::Warning("NavMesh: off-mesh link ", i, " spans more than one tile and will not be joined");
        }
    }
}

int WorkerCount(const NavMeshBuildSettings& s) {
    if (s.workerThreads > 0) {
        return s.workerThreads;
    }
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of one.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// Appends the value's in-memory bytes, so T must be trivially copyable. Changing the layout of a
// struct written this way changes the file format and calls for a new kFileVersion.
template <class T>
void WriteValue(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

/// Reads values in order from a bake's bytes; every read fails once one ran past the end.
class BakeReader {
  public:
    BakeReader(const std::string& bytes, std::size_t end) : bytes_(bytes), end_(end) {}
    template <class T>
    bool Read(T& value) {
        return Bytes(reinterpret_cast<char*>(&value), sizeof(T));
    }
    bool Bytes(char* out, std::size_t n) {
        // at_ never passes end_, so the subtraction cannot wrap, whereas at_ + n could overflow
        // for a huge n. A refused read leaves both the position and `out` as they were, so callers
        // must stop at the first false.
        if (n > end_ - at_) {
            return false;
        }
        std::memcpy(out, bytes_.data() + at_, n);
        at_ += n;
        return true;
    }
    bool AtEnd() const { return at_ == end_; }

  private:
    const std::string& bytes_;
    std::size_t end_;
    std::size_t at_ = 0;
};

/// FNV-1a over the bytes: damage anywhere in a bake shows before Detour reads a byte of it.
std::uint64_t Checksum(const char* data, std::size_t size) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < size; ++i) {
        // Without the unsigned cast, bytes from 0x80 up would be sign-extended where char is
        // signed and flip the upper bits of the hash.
        h = (h ^ static_cast<unsigned char>(data[i])) * 1099511628211ull;
    }
    return h;
}

/// Parameters a build with `settings` can produce: a finite origin, square tiles of the settings' tile
/// width, and tile and polygon limits within the reference bits (Detour allocates maxTiles tiles up
/// front, so a damaged limit would cost gigabytes).
bool SaneMeshParams(const dtNavMeshParams& params, const NavMeshBuildSettings& settings) {
    const float tileWorld = static_cast<float>(settings.tileSize) * settings.cellSize;
    const bool finite =
        std::isfinite(params.orig[0]) && std::isfinite(params.orig[1]) && std::isfinite(params.orig[2]);
    // The widths are compared without tolerance: the width stored in a bake must equal this
    // product bit for bit.
    return finite && params.tileWidth == tileWorld && params.tileHeight == tileWorld &&
           params.maxTiles >= 1 && params.maxTiles <= 1 << kMaxTileBits && params.maxPolys >= 1 &&
           params.maxPolys <= 1 << 22;
}

}  // namespace

// [SECTION] Impl

bool NavMesh::Impl::InitQuery() {
    // The query keeps a pointer to the mesh, so the mesh must be initialised before this runs. On
    // failure the query is dropped again, which makes Nearest report that nothing was found.
    query.reset(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes))) {
        query.reset();
        return false;
    }
    filter.setIncludeFlags(kWalkFlag);
    filter.setExcludeFlags(0);
    return true;
}

// These are half sizes: the box is 4 m by 4 m across and, with agentHeight 1.8, reaches 1.8 m up
// and 1.8 m down. The height comes from the stored settings, so Build and Load must set those
// before point queries run.
void NavMesh::Impl::PointSearchExtents(float out[3]) const {
    out[0] = 2.0f;
    out[1] = settings.agentHeight;
    out[2] = 2.0f;
}

// `nearest` holds a point only when the returned reference is non-zero; callers test the reference
// before using it.
dtPolyRef NavMesh::Impl::Nearest(const Vector3& p, const float halfExtents[3], float nearest[3]) const {
    if (!query) {
        return 0;
    }
    float pos[3];
    ToArray(p, pos);
    dtPolyRef ref = 0;
    if (dtStatusFailed(query->findNearestPoly(pos, halfExtents, &filter, &ref, nearest))) {
        return 0;
    }
    return ref;
}

float NavMeshPath::Length() const {
    float total = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        total += Vector3::Distance(corners[i - 1], corners[i]);
    }
    return total;
}

// [SECTION] Building and files

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;

// The query goes first because it points into the mesh. The settings and the build time are not
// reset and keep their last values.
void NavMesh::Clear() {
    impl_->query.reset();
    impl_->mesh.reset();
    impl_->links.clear();
}

bool NavMesh::Build(const NavMeshInput& input, const NavMeshBuildSettings& settings) {
    // Clearing comes before the checks, so a refused build also discards the previous mesh.
    Clear();
    const std::string problem = CheckSettings(settings);
    if (!problem.empty()) {
        Log::Error("NavMesh: build settings refused: ", problem);
        return false;
    }
    if (input.empty()) {
        Log::Warning("NavMesh: nothing to build (no triangles or boxes)");
        return false;
    }
    const auto start = std::chrono::steady_clock::now();
    const Bounds bounds = input.bounds();
    // Voxel tops round up to whole cells, so align the grid just under a cell boundary: floors at
    // multiples of cellHeight (y = 0 among them) come out exact instead of one cell high.
    Vector3 origin = bounds.min();
    // Example: lowest point 0, climb 0.5 and cellHeight 0.2 give floor(-2.5) = -3 cells, so the
    // origin is -0.6 + 0.001 = -0.599. A floor at y = 0 then lies 2.995 cells up and rounds to 3.
    // Without the extra millimetre, float error could push it just over 3 and round it to 4.
    origin.y =
        std::floor((origin.y - settings.agentMaxClimb) / settings.cellHeight) * settings.cellHeight + 0.001f;
    // The added height leaves room for an agent standing on the highest surface.
    const Vector3 top = bounds.max() + Vector3{0.0f, settings.agentHeight, 0.0f};
    const NavMeshTileBuilder builder(input, settings, origin, top);

    // Tile and polygon indices share 22 bits, so each tile bit halves the polygons a tile may
    // hold. Example: 5 x 3 = 15 tiles round up to 16, which takes 4 bits and leaves 18, or 262144
    // polygons per tile.
    const unsigned int tileBits =
        dtIlog2(dtNextPow2(static_cast<unsigned int>(builder.tilesX() * builder.tilesZ())));
    if (tileBits > kMaxTileBits) {
        Log::Error("NavMesh: ", builder.tilesX(), " x ", builder.tilesZ(),
                   " tiles is too many; raise tileSize");
        return false;
    }
    dtNavMeshParams params{};
    ToArray(origin, params.orig);
    params.tileWidth = builder.tileWorldSize();
    params.tileHeight = builder.tileWorldSize();
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    impl_->mesh.reset(dtAllocNavMesh());
    if (!impl_->mesh || dtStatusFailed(impl_->mesh->init(&params))) {
        Log::Error("NavMesh: Detour refused the mesh parameters");
        Clear();
        return false;
    }
    const int threads = WorkerCount(settings);
    const std::vector<TileResult> tiles = BuildTiles(builder, threads);
    // Tiles are added in index order, whichever worker finished first, so thread timing does not
    // affect the order. A tile that failed is logged and the others are still added.
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const TileResult& tile = tiles[i];
        if (tile.failure) {
            Log::Error("NavMesh: tile (", static_cast<int>(i) % builder.tilesX(), ", ",
                       static_cast<int>(i) / builder.tilesX(), "): ", tile.failure);
        }
        // DT_TILE_FREE_DATA passes the buffer to the mesh, which frees it with the tile. That
        // happens only on success; after a refusal the buffer is still ours to free.
        if (tile.data &&
            dtStatusFailed(impl_->mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(tile.data);
        }
    }
    impl_->settings = settings;
    impl_->links = input.links();
    if (!impl_->InitQuery()) {
        Clear();
        return false;
    }
    impl_->buildMs =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    CheckLinks(*this, impl_->links, origin, builder.tileWorldSize());
    Log::Info("NavMesh: built ", tileCount(), " tiles, ", polygonCount(), " polygons in ", impl_->buildMs,
              " ms on ", threads, " threads");
    return true;
}

bool NavMesh::Save(const std::filesystem::path& file) const {
    if (empty()) {
        return false;
    }
    const dtNavMesh& mesh = *impl_->mesh;
    std::string bytes;
    // LoadChecked reads these values back in exactly this order, so the two must change together.
    WriteValue(bytes, kFileMagic);
    WriteValue(bytes, kFileVersion);
    WriteValue(bytes, impl_->settings);
    WriteValue(bytes, *mesh.getParams());
    WriteValue(bytes, static_cast<int>(impl_->links.size()));
    for (const OffMeshLinkDef& link : impl_->links) {
        WriteValue(bytes, link);
    }
    WriteValue(bytes, tileCount());
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // The loop covers the whole tile table, and slots not in use have no header.
        if (!tile || !tile->header || !tile->dataSize) {
            continue;
        }
        WriteValue(bytes, tile->dataSize);
        bytes.append(reinterpret_cast<const char*>(tile->data), static_cast<std::size_t>(tile->dataSize));
    }
    // The checksum is computed before it is appended, so it covers everything except itself.
    WriteValue(bytes, Checksum(bytes.data(), bytes.size()));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        Log::Error("NavMesh: cannot write ", file.string());
        return false;
    }
    return true;
}

bool NavMesh::Load(const std::filesystem::path& file) {
    Clear();
    const auto start = std::chrono::steady_clock::now();
    // A bake that cannot be used is the caller's to replace (by building), so it is a warning.
    auto refuse = [&](const std::string& why) {
        Log::Warning("NavMesh: ", file.string(), ": ", why, "; not loaded");
        Clear();
        return false;
    };
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return refuse("not a file");
    }
    const std::uintmax_t fileSize = std::filesystem::file_size(file, ec);
    // The size is bounded before the buffer is allocated, so a huge file is refused without
    // reserving memory for it.
    if (ec || fileSize > kMaxFileBytes) {
        return refuse("cannot be read or is too large");
    }
    std::string bytes(static_cast<std::size_t>(fileSize), '\0');
    std::ifstream in(file, std::ios::binary);
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        return refuse("cannot open");
    }
    BakeReader r(bytes, bytes.size());
    unsigned int magic = 0, version = 0;
    // Magic and version are tested ahead of the checksum, so a foreign file or another version is
    // reported as that and not as damage.
    if (!r.Read(magic) || magic != kFileMagic) {
        return refuse("not a navigation mesh file");
    }
    if (!r.Read(version) || version != kFileVersion) {
        return refuse("unsupported version");
    }
    std::uint64_t stored = 0;
    // A file of 8 to 15 bytes passes the two reads above, yet its last eight bytes would overlap
    // them instead of being a separate checksum.
    if (bytes.size() < sizeof magic + sizeof version + sizeof stored) {
        return refuse("truncated");
    }
    const std::size_t body = bytes.size() - sizeof stored;
    std::memcpy(&stored, bytes.data() + body, sizeof stored);
    if (Checksum(bytes.data(), body) != stored) {
        return refuse("damaged (checksum mismatch)");
    }
    // LoadChecked can fail with some tiles already in the mesh; refuse then clears them and logs
    // the reason it left in loadError_.
    return LoadChecked(bytes, body, start) || refuse(loadError_);
}

bool NavMesh::LoadChecked(const std::string& bytes, std::size_t end,
                          std::chrono::steady_clock::time_point start) {
    BakeReader r(bytes, end);
    unsigned int magic = 0, version = 0;
    NavMeshBuildSettings settings;
    dtNavMeshParams params{};
    int linkCount = 0;
    auto fail = [&](std::string why) {
        loadError_ = std::move(why);
        return false;
    };
    // Load has already judged magic and version; they are read again only to step past them.
    if (!r.Read(magic) || !r.Read(version) || !r.Read(settings) || !r.Read(params) || !r.Read(linkCount)) {
        return fail("truncated header");
    }
    if (!CheckSettings(settings).empty()) {
        return fail("bad build settings");
    }
    // The count sizes the vector below, so it is limited before anything is allocated.
    if (linkCount < 0 || linkCount > 1 << 20) {
        return fail("bad link count");
    }
    std::vector<OffMeshLinkDef> links(static_cast<std::size_t>(linkCount));
    for (OffMeshLinkDef& link : links) {
        if (!r.Read(link)) {
            return fail("truncated links");
        }
    }
    if (!SaneMeshParams(params, settings)) {
        return fail("bad mesh parameters");
    }
    int tiles = 0;
    if (!r.Read(tiles) || tiles < 0 || tiles > params.maxTiles) {
        return fail("bad tile count");
    }
    impl_->mesh.reset(dtAllocNavMesh());
    if (!impl_->mesh || dtStatusFailed(impl_->mesh->init(&params))) {
        return fail("bad mesh parameters");
    }
    for (int i = 0; i < tiles; ++i) {
        int size = 0;
        if (!r.Read(size) || size <= 0 || size > 1 << 28) {
            return fail("bad tile size");
        }
        auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
        // Until addTile succeeds the buffer belongs to this loop, so each early exit frees it.
        // dtFree accepts null, which covers a failed allocation.
        if (!data || !r.Bytes(reinterpret_cast<char*>(data), static_cast<std::size_t>(size))) {
            dtFree(data);
            return fail("truncated tile");
        }
        // This has to come before addTile, which uses the counts in the tile's header to locate
        // the arrays inside the buffer.
        if (std::string why = CheckTileData(data, size, params); !why.empty()) {
            dtFree(data);
            return fail("damaged tile: " + why);
        }
        if (dtStatusFailed(impl_->mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            return fail("tile refused by the mesh");
        }
    }
    if (!r.AtEnd()) {
        return fail("bytes after the last tile");
    }
    impl_->settings = settings;
    impl_->links = std::move(links);
    if (!impl_->InitQuery()) {
        return fail("query set-up failed");
    }
    impl_->buildMs =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    Log::Info("NavMesh: loaded ", tileCount(), " tiles in ", impl_->buildMs, " ms");
    return true;
}

// [SECTION] State

bool NavMesh::empty() const {
    // Only the mesh object is tested: a built mesh without a single tile is not empty.
    return !impl_->mesh;
}
float NavMesh::buildMilliseconds() const {
    return impl_->buildMs;
}
const NavMeshBuildSettings& NavMesh::settings() const {
    return impl_->settings;
}
const std::vector<OffMeshLinkDef>& NavMesh::offMeshLinks() const {
    return impl_->links;
}

int NavMesh::tileCount() const {
    if (empty()) {
        return 0;
    }
    const dtNavMesh& mesh = *impl_->mesh;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile && tile->header) {
            ++count;
        }
    }
    return count;
}

int NavMesh::polygonCount() const {
    if (empty()) {
        return 0;
    }
    const dtNavMesh& mesh = *impl_->mesh;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile && tile->header) {
            // Detour stores an off-mesh connection as a polygon too, so connections are part of
            // the total.
            count += tile->header->polyCount;
        }
    }
    return count;
}

// [SECTION] Queries

bool NavMesh::SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    // Refuses NaN along with negative distances.
    if (!(maxDistance >= 0.0f)) {
        return false;
    }
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    float nearest[3];
    if (!impl_->Nearest(point, extents, nearest)) {
        return false;
    }
    const Vector3 found = FromArray(nearest);
    const float distance = Vector3::Distance(point, found);
    // The search volume is a box, whose corners lie beyond maxDistance: with 1 m, a point offset
    // by 1 m on both x and z is about 1.41 m away and is rejected here.
    if (distance > maxDistance) {
        return false;
    }
    hit.position = found;
    hit.distance = distance;
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) const {
    // Resetting first means that each early return leaves the status Invalid and no corners.
    path = NavMeshPath{};
    float extents[3];
    impl_->PointSearchExtents(extents);
    float startPos[3], endPos[3];
    const dtPolyRef startRef = impl_->Nearest(from, extents, startPos);
    const dtPolyRef endRef = impl_->Nearest(to, extents, endPos);
    if (!startRef || !endRef) {
        return false;
    }
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int polyCount = 0;
    // A non-zero reference came from the query object, so it exists here.
    const dtNavMeshQuery& query = *impl_->query;
    if (dtStatusFailed(query.findPath(startRef, endRef, startPos, endPos, &impl_->filter, polys.data(),
                                      &polyCount, kMaxPathPolys)) ||
        polyCount == 0) {
        return false;
    }
    // When the end cannot be reached, findPath still succeeds and returns the polygons leading to
    // the one nearest to it. The last polygon therefore tells whether the path arrives; if not,
    // the end is moved onto that polygon so the corners stop there.
    const bool partial = polys[static_cast<std::size_t>(polyCount - 1)] != endRef;
    if (partial) {
        query.closestPointOnPoly(polys[static_cast<std::size_t>(polyCount - 1)], endPos, endPos, nullptr);
    }
    std::vector<float> straight(static_cast<std::size_t>(kMaxCorners) * 3);
    int cornerCount = 0;
    query.findStraightPath(startPos, endPos, polys.data(), polyCount, straight.data(), nullptr, nullptr,
                           &cornerCount, kMaxCorners);
    for (int i = 0; i < cornerCount; ++i) {
        // Corners are packed as x, y, z triples: corner 2 starts at element 6.
        path.corners.push_back(FromArray(&straight[static_cast<std::size_t>(i) * 3]));
    }
    path.status = partial ? NavMeshPath::Status::Partial : NavMeshPath::Status::Complete;
    return cornerCount > 0;
}

bool NavMesh::Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit) const {
    hit = NavMeshHit{};
    float extents[3];
    impl_->PointSearchExtents(extents);
    float startPos[3], endPos[3];
    const dtPolyRef startRef = impl_->Nearest(from, extents, startPos);
    if (!startRef) {
        return false;
    }
    // Only the start is snapped. The end needs no polygon, because the ray runs in the horizontal
    // plane and may aim off the mesh.
    ToArray(to, endPos);
    float t = 0.0f;
    float normal[3] = {0.0f, 0.0f, 0.0f};
    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    if (dtStatusFailed(impl_->query->raycast(startRef, startPos, endPos, &impl_->filter, &t, normal, polys,
                                             &polyCount, kMaxPathPolys))) {
        return false;
    }
    const Vector3 a = FromArray(startPos);
    // Detour gives t as a fraction of the segment, and a huge value when no wall was met. From x 0
    // to x 10, t = 0.25 puts the wall at x 2.5.
    const bool blocked = t <= 1.0f;
    Vector3 end = blocked ? Vector3::LerpUnclamped(a, to, t) : to;
    // The ray is flat; put the end on the surface of the last polygon it crossed.
    if (polyCount > 0) {
        float p[3], h = 0.0f;
        ToArray(end, p);
        // If the height lookup fails, the end keeps its height from the straight segment.
        if (dtStatusSucceed(impl_->query->getPolyHeight(polys[polyCount - 1], p, &h))) {
            end.y = h;
        }
    }
    hit.position = end;
    hit.normal = blocked ? FromArray(normal) : Vector3::up;
    // Measured from the snapped start, not from `from`.
    hit.distance = Vector3::Distance(a, end);
    hit.hit = blocked;
    return blocked;
}

}  // namespace engine
