// Determinism: a scripted run of the city with a fixed seed must leave the world exactly where the
// recorded run left it. The hash covers every object's name, active flag and position (rounded to
// millimetres) from the inspector dump, in dump order.
//
// A deliberate change of the city's content or behaviour changes the hash: run this test, check that
// the change is the intended one, and record the printed value in kRecordedHash.

#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/PointerTarget.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformService.h"
#include "game/content/Content.h"
#include "tests/common/TempDir.h"

namespace {

constexpr std::uint64_t kRecordedHash = 0x09A2D16745F543AFULL;
constexpr std::uint32_t kSeed = 20240611u;

struct Fnv1a {
    std::uint64_t value = 1469598103934665603ULL;
    void Add(const std::string& text) {
        for (unsigned char c : text) {
            value ^= c;
            value *= 1099511628211ULL;
        }
        value ^= 0xFFu;  // separator, so "ab"+"c" differs from "a"+"bc"
        value *= 1099511628211ULL;
    }
};

void HashObject(const nlohmann::json& object, Fnv1a& hash) {
    hash.Add(object.value("name", ""));
    hash.Add(object.value("active", true) ? "1" : "0");
    if (object.contains("position")) {
        for (const auto& v : object["position"]) {
            hash.Add(std::to_string(std::lround(v.get<double>() * 1000.0)));
        }
    }
    if (object.contains("children")) {
        for (const auto& child : object["children"]) {
            HashObject(child, hash);
        }
    }
}

std::uint64_t HashWorld() {
    Fnv1a hash;
    const nlohmann::json scene = engine::Inspector::DumpScene();
    for (const auto& object : scene["objects"]) {
        HashObject(object, hash);
    }
    return hash.value;
}

engine::PointerTarget* Target(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    if (!object) {
        return nullptr;
    }
    for (auto& c : object->components()) {
        if (auto* target = dynamic_cast<engine::PointerTarget*>(c.get())) {
            return target;
        }
    }
    return nullptr;
}

struct RunResult {
    std::uint64_t hash = 0;
    float playerTravel = 0.0f;  // metres from where the player stood after the first second
};

engine::Vector3 PlayerPosition() {
    engine::GameObject* player = engine::GameObject::Find("Player");
    return player ? player->transform().position() : engine::Vector3::zero;
}

/// Six seconds of the city: walk, sprint, jump, turn the camera, crouch, stand.
RunResult ScriptedRun() {
    testing_support::TempDir folder{"brakvale-determinism"};
    engine::RuntimeDef def = engine::DefaultRuntimeDef();
    def.dataDir = folder.path();
    def.seed = kSeed;
    engine::Runtime runtime(def);
    runtime.Get<engine::PlatformService>();
    EXPECT_TRUE(runtime.LoadNow("Play"));

    auto stick = [](const char* name, float x, float y) {
        if (auto* t = Target(name)) {
            t->SetStickAxes({x, y});
        }
    };
    auto press = [](const char* name, bool down) {
        if (auto* t = Target(name)) {
            down ? t->OnPointerDown({}) : t->OnPointerUp({});
        }
    };
    runtime.Advance(1.0f);
    const engine::Vector3 settled = PlayerPosition();
    stick("MoveStick", 0.0f, 1.0f);
    runtime.Advance(1.0f);
    press("SprintBtn", true);
    runtime.Advance(1.0f);
    press("JumpBtn", true);
    runtime.Step();
    press("JumpBtn", false);
    stick("CamStick", 0.6f, 0.0f);
    runtime.Advance(1.0f);
    press("SprintBtn", false);
    stick("CamStick", 0.0f, 0.0f);
    stick("MoveStick", 0.7f, -0.7f);
    press("CrouchBtn", true);
    runtime.Step();
    press("CrouchBtn", false);
    runtime.Advance(1.0f);
    stick("MoveStick", 0.0f, 0.0f);
    runtime.Advance(1.0f);
    return {HashWorld(), engine::Vector3::Distance(settled, PlayerPosition())};
}

TEST(Determinism, ScriptedCityRunMatchesTheRecordedWorld) {
    game::RegisterContent();
    const RunResult run = ScriptedRun();
    const std::uint64_t first = run.hash;
    EXPECT_EQ(first, ScriptedRun().hash) << "two runs with the same seed and script differ";
    EXPECT_GT(run.playerTravel, 5.0f) << "the script no longer moves the player";
    char text[32];
    std::snprintf(text, sizeof text, "0x%016" PRIX64 "ULL", first);
    EXPECT_EQ(first, kRecordedHash) << "world hash " << text
                                    << " differs from the recorded value; if the change is "
                                    << "intended, record it in kRecordedHash";
}

}  // namespace
