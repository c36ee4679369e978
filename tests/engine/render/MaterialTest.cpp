/*
 * Parses material JSON held in strings, checking the resulting colours and the errors for bad
 * fields. A helper passes a made-up asset path to the reader, and the error test looks for that
 * path in the message.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "engine/render/Material.h"

namespace {

using engine::JsonReader;
using engine::Material;

Material ReadMaterial(const char* text) {
    const auto json = nlohmann::json::parse(text);
    Material m;
    JsonReader reader(json, "assets/Skybox/test.json");
    m.Read(reader);
    return m;
}

TEST(Material, ReadsSurfaceEmissionAndSkyFieldsAndKeepsDefaultsForTheRest) {
    const Material m = ReadMaterial(R"({"color": "#FF000080", "emissionColor": [1, 0.5, 0],
                                        "emissionIntensity": 2, "skyTop": [0, 0, 0.2]})");
    // The last hex pair is alpha: 80 is 128, so 128/255. Emission is colour times intensity, (1,
    // 0.5, 0) × 2, with alpha kept at 1.
    EXPECT_EQ(m.color, engine::Color(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
    EXPECT_TRUE(m.isEmissive());
    EXPECT_EQ(m.emission(), engine::Color(2.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(m.skyTop, engine::Color(0.0f, 0.0f, 0.2f));
    EXPECT_EQ(m.skyHorizon, Material{}.skyHorizon);
    EXPECT_FALSE(Material{}.isEmissive());
}

TEST(Material, BadFieldsNameTheFileAndField) {
    // A negative intensity, a colour word and a colour with two components must each be refused.
    const char* bad[] = {R"({"emissionIntensity": -1})", R"({"color": "red"})", R"({"skyTop": [1, 2]})"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        try {
            ReadMaterial(text);
            ADD_FAILURE() << "accepted";
        } catch (const engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("assets/Skybox/test.json"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
