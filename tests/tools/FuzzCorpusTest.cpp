// The fuzzers' regression corpus (tests/tools/fuzz_corpus): inputs that once crashed, hung or
// exhausted memory, run through the same readers as the fuzzers of tools/fuzz. Each must now be
// refused with a logged error naming the file, while the shipped file it was made from still loads.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "tests/common/LoggedErrors.h"
#include "tools/fuzz/AssetRecords.h"
#include "tools/fuzz/FuzzScratch.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Corpus(const std::string& folder) {
    std::vector<fs::path> files;
    for (const auto& entry :
         fs::directory_iterator(fs::path(BRAKVALE_SOURCE_DIR) / "tests/tools/fuzz_corpus" / folder)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FuzzCorpus, DamagedAssetRecordsAreRefused) {
    const fuzz::ScratchAssets scratch;
    const fs::path assets(BRAKVALE_SOURCE_DIR "/assets");
    ASSERT_EQ(fuzz::LoadRecordInput(scratch, "WeaponData\n" + Bytes(assets / "WeaponData/Pistol.json")),
              fuzz::LoadOutcome::Loaded);
    const auto files = Corpus("assets");
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        testing_support::ExpectLoggedError refused("Fuzz/");
        EXPECT_EQ(fuzz::LoadRecordInput(scratch, Bytes(file)), fuzz::LoadOutcome::Refused);
    }
}

// A bad bake is the caller's to rebuild, so the loader warns; the corpus files carry a valid checksum,
// so each is refused by the checks behind it.
TEST(FuzzCorpus, DamagedNavMeshBakesAreRefused) {
    const fuzz::ScratchAssets scratch;
    ASSERT_TRUE(engine::NavMesh().Load(fs::path(BRAKVALE_SOURCE_DIR) / "assets/City/City.navmesh"));
    const auto files = Corpus("navmesh");
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const auto copy = scratch.Write("Fuzz.navmesh", Bytes(file));
        std::string logged;
        const int sink =
            engine::Log::AddSink([&](engine::Log::Level, std::string_view line) { logged += line; });
        engine::NavMesh mesh;
        EXPECT_FALSE(mesh.Load(copy));
        engine::Log::RemoveSink(sink);
        EXPECT_TRUE(mesh.empty());
        EXPECT_NE(logged.find("Fuzz.navmesh: "), std::string::npos) << logged;
        EXPECT_EQ(logged.find("checksum"), std::string::npos) << logged;
    }
}

}  // namespace
