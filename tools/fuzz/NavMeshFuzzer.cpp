// libFuzzer harness for the navigation bake loader: each input is a whole .navmesh file handed to
// engine::NavMesh::Load, which must refuse a damaged bake (false and a warning) or load a usable mesh,
// never crash or hang. The file's closing checksum is sealed again over the mutated bytes first, as a
// crafted file would be, so the damage reaches the header and tile checks behind it. A loaded mesh is
// queried once so that accepted tiles are walked too.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "tools/fuzz/FuzzScratch.h"

namespace {

/// Overwrites the last 8 bytes with the bake's checksum (FNV-1a 64 over everything before them).
void Reseal(std::string& bytes) {
    std::uint64_t h = 1469598103934665603ull;
    if (bytes.size() < sizeof h) {
        return;
    }
    const std::size_t body = bytes.size() - sizeof h;
    for (std::size_t i = 0; i < body; ++i) {
        h = (h ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
    }
    std::memcpy(bytes.data() + body, &h, sizeof h);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::ScratchAssets scratch;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    Reseal(bytes);
    const auto file = scratch.Write("Fuzz.navmesh", bytes);
    engine::NavMesh mesh;
    if (mesh.Load(file)) {
        engine::NavMeshPath path;
        mesh.CalculatePath({0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 10.0f}, path);
    }
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderr(false);
    return 0;
}
