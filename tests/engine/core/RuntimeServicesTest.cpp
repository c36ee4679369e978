// Random source, event log and inspector dump.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/core/Behaviour.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "tests/common/TempDir.h"

using namespace engine;

namespace {
struct Shown : Behaviour {
    int life = 80;
    // Only what is passed to Field appears under 'fields' in the dump. A vector becomes an array
    // of three numbers, so 'aim' at index 2 is 3.
    void Inspect(Inspector& out) const override {
        out.Field("life", life);
        out.Field("aim", Vector3{1, 2, 3});
    }
};
}  // namespace

TEST(RandomSource, RangesStayInBoundsAndSeedRepeats) {
    Runtime runtime;
    std::set<int> seen;
    // The integer range leaves out its upper bound, while the float range may reach it. With 2000
    // draws over four values, missing one of them is practically impossible, so the count of 4
    // below is a steady check.
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen.insert(v);
        const float f = Random::Range(-2.0f, 2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
        // The small margin above 1 allows for rounding in the computed length.
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0001f);
    }
    EXPECT_EQ(seen.size(), 4u);
    // An empty range gives back its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    // Seeding twice with the same number must restart the sequence, so the first draw after each
    // call is equal.
    Random::InitState(42);
    const int a = Random::Range(0, 1000000);
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(RandomSource, QueuedDrawsComeFirstAndAreClampedIntoRange) {
    Runtime runtime;
    Random::QueueInt(2);
    // 99 lies outside 0 to 12 and is clamped to 11, the largest value the range can give, as 12
    // itself is excluded.
    Random::QueueInt(99);
    Random::QueueFloat(0.25f);
    EXPECT_EQ(Random::Range(0, 12), 2);
    EXPECT_EQ(Random::Range(0, 12), 11);
    EXPECT_FLOAT_EQ(Random::value(), 0.25f);
}

TEST(EventLog, EventsAreKeptInOrderAndWrittenAsJsonLines) {
    testing_support::TempDir dir;
    Runtime runtime;
    ASSERT_TRUE(runtime.eventLog().OpenFile(dir.path() / "events.jsonl"));
    // Steps first, so that the events carry frame 3 and a frame number stuck at zero would be
    // noticed.
    runtime.Step(3);
    EventLog::Emit("toast", {{"text", "Not enough money"}});
    EventLog::Emit("se", {{"name", "pickUp"}});
    // Closed before reading, so that no line is still waiting in a buffer.
    runtime.eventLog().CloseFile();
    ASSERT_EQ(runtime.eventLog().Count("toast"), 1);
    EXPECT_EQ(runtime.eventLog().events().back().name, "se");
    std::ifstream in(dir.path() / "events.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    // Each line is a JSON object of its own, with the event name and the frame beside the event's
    // own fields.
    auto first = nlohmann::json::parse(line);
    EXPECT_EQ(first["event"], "toast");
    EXPECT_EQ(first["text"], "Not enough money");
    EXPECT_EQ(first["frame"], 3);
}

TEST(EventLog, ALongSessionKeepsTheLastEventsAndCountsThemAllWhileTheFileGetsEveryOne) {
    testing_support::TempDir dir;
    Runtime runtime;
    EventLog& log = runtime.eventLog();
    ASSERT_TRUE(log.OpenFile(dir.path() / "events.jsonl"));
    // Five more than memory keeps, so events 0 to 4 drop out and the oldest one left has i equal
    // to 5.
    const int written = static_cast<int>(EventLog::kTail) + 5;
    for (int i = 0; i < written; ++i) {
        EventLog::Emit(i % 2 ? "sound" : "toast", {{"i", i}});
    }
    log.CloseFile();
    EXPECT_EQ(log.events().size(), EventLog::kTail);
    EXPECT_EQ(log.events().front().fields["i"], 5) << "the oldest go first";
    // The counts include events no longer kept, so they add up to all that were written and not to
    // kTail.
    EXPECT_EQ(log.Count("toast") + log.Count("sound"), written);
    EXPECT_EQ(log.total(), static_cast<std::size_t>(written));
    std::ifstream in(dir.path() / "events.jsonl");
    int lines = 0;
    for (std::string line; std::getline(in, line);) {
        ++lines;
    }
    EXPECT_EQ(lines, written);
}

TEST(Inspector, DumpShowsTreeWorldPoseAndChosenFields) {
    Runtime runtime;
    auto& root = GameObject::Create("Player");
    root.SetTag("Player");
    root.transform().SetPosition({1, 2, 3});
    auto& head = GameObject::Create("Head", &root.transform());
    // The height is local to the parent at y 2, so the dump must show the world height 2 + 1.6 =
    // 3.6.
    head.transform().SetLocalPosition({0, 1.6f, 0});
    head.AddComponent<Shown>();
    // An inactive object must still appear in the dump, marked as such.
    head.SetActive(false);
    auto dump = Inspector::DumpScene();
    // Only the root stands at the top level; the head is listed under its parent's 'children'.
    ASSERT_EQ(dump["objects"].size(), 1u);
    auto& player = dump["objects"][0];
    EXPECT_EQ(player["tag"], "Player");
    auto& headJson = player["children"][0];
    EXPECT_EQ(headJson["active"], false);
    EXPECT_NEAR(headJson["position"][1].get<float>(), 3.6f, 1e-4f);
    EXPECT_EQ(headJson["components"][0]["type"], "Shown");
    EXPECT_EQ(headJson["components"][0]["fields"]["life"], 80);
    EXPECT_EQ(headJson["components"][0]["fields"]["aim"][2], 3.0f);
}
