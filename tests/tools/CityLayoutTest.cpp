// The city layout: the committed asset is exactly what the generator makes, and every reference in it
// is sound (places exist, spots stand in the open, roofs are reachable both ways).

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "tools/citygen/CityGenerator.h"

using nlohmann::json;

namespace {

json LoadCommitted() {
    std::ifstream in(std::string(BRAKVALE_SOURCE_DIR) + "/assets/City/City.json");
    return json::parse(in);
}

struct Box3 {
    float min[3], max[3];
    bool Contains(float x, float y, float z, float margin) const {
        const float p[3] = {x, y, z};
        for (int k = 0; k < 3; ++k) {
            if (p[k] <= min[k] + margin || p[k] >= max[k] - margin) return false;
        }
        return true;
    }
};

Box3 BoxOf(const json& b) {
    Box3 out{};
    for (int k = 0; k < 3; ++k) {
        const float c = b["center"][k].get<float>(), half = 0.5f * b["size"][k].get<float>();
        out.min[k] = c - half;
        out.max[k] = c + half;
    }
    return out;
}

}  // namespace

TEST(CityLayout, CommittedAssetIsTheGeneratorsOutput) {
    std::ostringstream made;
    made << citygen::GenerateCity({}).dump(1) << "\n";
    std::ifstream in(std::string(BRAKVALE_SOURCE_DIR) + "/assets/City/City.json");
    std::ostringstream committed;
    committed << in.rdbuf();
    EXPECT_TRUE(made.str() == committed.str()) << "assets/City/City.json is stale: run build/release/tools/citygen";
}

TEST(CityLayout, NamesAreUniqueAndEverythingIsInsideTheCity) {
    const json city = LoadCommitted();
    const float half = city["halfSize"].get<float>();
    std::set<std::string> names;
    for (const json& b : city["boxes"]) {
        EXPECT_TRUE(names.insert(b["name"].get<std::string>()).second) << b["name"];
        for (int k = 0; k < 3; k += 2) {
            EXPECT_LE(std::abs(b["center"][k].get<float>()) - 0.5f * b["size"][k].get<float>(), half + 0.01f) << b["name"];
        }
    }
    for (const json& s : city["spots"]) {
        EXPECT_TRUE(names.insert(s["name"].get<std::string>()).second) << s["name"];
        EXPECT_LT(std::abs(s["position"][0].get<float>()), half);
        EXPECT_LT(std::abs(s["position"][2].get<float>()), half);
    }
}

TEST(CityLayout, RequiredPlacesExistOnceAndSpotsStandInTheOpen) {
    const json city = LoadCommitted();
    std::map<std::string, int> kinds;
    for (const json& s : city["spots"]) ++kinds[s["kind"].get<std::string>()];
    for (const char* kind : {"PlayerStart", "Hospital", "Bed", "Wardrobe", "GunShop", "CharaShop"}) {
        EXPECT_EQ(kinds[kind], 1) << kind;
    }
    EXPECT_EQ(kinds["ClerkPlace"], 2);
    EXPECT_GE(kinds["Up"], 10);
    EXPECT_EQ(kinds["Up"], kinds["Down"]);

    std::vector<Box3> solids;
    for (const json& b : city["boxes"]) {
        const std::string kind = b["kind"];
        if (kind == "building" || kind == "counter" || kind == "wall") solids.push_back(BoxOf(b));
    }
    for (const json& s : city["spots"]) {
        // A spot on a roof stands on the top face, so it is only checked against its own height band.
        const float x = s["position"][0], y = s["position"][1].get<float>() + 0.5f, z = s["position"][2];
        for (const Box3& solid : solids) {
            EXPECT_FALSE(solid.Contains(x, y, z, 0.05f)) << s["name"] << " stands inside a solid";
        }
    }
}

TEST(CityLayout, EveryReachableRoofHasAnUpAndADownThatLeadToEachOther) {
    const json city = LoadCommitted();
    std::map<std::string, const json*> byName;
    for (const json& s : city["spots"]) byName[s["name"]] = &s;
    int reachable = 0;
    for (const json& b : city["buildings"]) {
        if (!b["roofReachable"].get<bool>()) continue;
        ++reachable;
        const std::string name = b["name"];
        ASSERT_TRUE(byName.count(name + "_Up")) << name;
        ASSERT_TRUE(byName.count(name + "_Down")) << name;
        const json& up = *byName[name + "_Up"];
        const json& down = *byName[name + "_Down"];
        EXPECT_EQ(up["to"], down["position"]) << name;
        EXPECT_EQ(down["to"], up["position"]) << name;
        const float roof = b["center"][1].get<float>() + 0.5f * b["size"][1].get<float>();
        EXPECT_FLOAT_EQ(up["to"][1].get<float>(), roof) << name;
        EXPECT_FLOAT_EQ(up["position"][1].get<float>(), 0.0f) << name;
    }
    EXPECT_GE(reachable, 10);
}
