// The player's tunables asset: the shipped file loads, and a bad value is refused with its field.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "game/player/PlayerTunables.h"
#include "tests/common/LoggedErrors.h"
#include "tests/common/TempDir.h"

namespace player_test {
namespace {

// The handle tests false when a load fails, so the ASSERT stops the test before the two
// comparisons read through it, and prints the reason. Both comparisons are strict: equal values
// fail as well.
TEST(PlayerTunables, ShippedAssetLoads) {
    engine::Runtime runtime;
    auto tunables = engine::Resources::Load<game::PlayerTunables>("Tunables/Player");
    ASSERT_TRUE(tunables) << engine::Resources::LastError();
    EXPECT_LT(tunables->minAngle, tunables->maxAngle);
    EXPECT_GT(tunables->sprintSpeed, tunables->speed);
}

TEST(PlayerTunables, BadValuesAreRefusedNamingFileAndField) {
    struct Case {
        const char* field;
        nlohmann::json value;
    };
    // One field of the shipped document is changed per case, so a refusal can be put down to that
    // field alone. The first four values are numbers, the last is a text.
    for (const Case& c : {Case{"gravity", 0.0}, Case{"maxAngle", -60.0}, Case{"scopeFovHighest", 20.0},
                          Case{"capsuleHeight", 0.5}, Case{"camPos_Aim", "behind"}}) {
        SCOPED_TRACE(c.field);
        // A new folder per case keeps one case's bad file from reaching the next.
        testing_support::TempDir assets("brakvale-tunables");
        std::ifstream shipped(std::string(BRAKVALE_SOURCE_DIR) + "/assets/Tunables/Player.json");
        nlohmann::json doc = nlohmann::json::parse(shipped);
        doc[c.field] = c.value;
        std::filesystem::create_directories(assets.path() / "Tunables");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the load reads it.
        std::ofstream(assets.path() / "Tunables" / "Player.json") << doc.dump();

        engine::RuntimeDef def = engine::DefaultRuntimeDef();
        def.assetsDir = assets.path();
        engine::Runtime runtime(def);
        testing_support::ExpectLoggedError refused(c.field);
        EXPECT_FALSE(engine::Resources::Load<game::PlayerTunables>("Tunables/Player"));
        EXPECT_NE(engine::Resources::LastError().find("Tunables/Player.json"), std::string::npos);
        EXPECT_NE(engine::Resources::LastError().find(c.field), std::string::npos)
            << engine::Resources::LastError();
    }
}

}  // namespace
}  // namespace player_test
