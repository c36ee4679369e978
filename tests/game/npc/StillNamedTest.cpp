// Still points, named figures and their texts, and the people's data records.

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "game/character/CharaAnim.h"
#include "game/character/CharaSetter.h"
#include "game/content/CityStillPeople.h"
#include "game/mission/ParamEnemy.h"
#include "game/npc/NamedCtrl.h"
#include "game/npc/NamedGenerator.h"
#include "game/npc/NamedParam.h"
#include "game/npc/StillNPCPoint.h"
#include "game/ui/UIinChara.h"
#include "tests/game/npc/NpcPeopleFixture.h"

namespace npc_people_test {

using game::StillNPCPoint;
using Action = game::StillNPCPoint::Action;

// Checks the people that still points create: where pairs stand, which motion each action starts,
// how often a point stays empty, and how a named figure gets its looks, name and lines. The
// fixture builds one point per call with random draws queued beforehand, so a test can decide
// whether somebody is created and whether that person is named, then read the result from the
// point's list of people. The last two tests leave the scene aside and read data records, both the
// shipped ones and ones broken on purpose.
class StillNamed : public NpcPeopleFixture {
  protected:
    /// A still point at `pos` facing `yaw`; `draws` are queued for its set-up (the first: 0 creates
    /// nobody). With `named`, the point carries that named figure's generator.
    StillNPCPoint& MakePoint(const Vector3& pos, float yaw, Action action, std::initializer_list<int> draws,
                             int named = -1, bool always = false) {
        // Everything up to EndBuild belongs to one scene build. The action, the generator's record
        // and the queued draws are assigned after the components are added, and must be in place
        // when the point sets itself up. Callers read npcs as soon as this returns, without a step
        // in between.
        runtime_->BeginBuild();
        GameObject& go = GameObject::Create("Still");
        go.transform().SetPosition(pos);
        go.transform().SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        // Record 0 is a real named figure, so "none" has to be a negative number.
        if (named >= 0) {
            go.AddComponent<game::NamedGenerator>().namedParam =
                engine::Resources::Load<game::NamedParam>(game::NamedParamFolder() + std::to_string(named));
        }
        auto& point = go.AddComponent<StillNPCPoint>();
        point.action = action;
        point.alwaysGenerateNamed = always;
        // Draws are used in the order they are queued. With an empty list nothing is forced and
        // the point's set-up falls back on the ordinary random numbers.
        for (int d : draws) {
            engine::Random::QueueInt(d);
        }
        runtime_->EndBuild();
        return point;
    }
};

TEST_F(StillNamed, StandingPairIsOnePointThreeApartTurnedFortyDegreesTowardEachOther) {
    BuildNavMesh();
    StillNPCPoint& point = MakePoint(Vector3(2.0f, 0.0f, 3.0f), 60.0f, Action::Stand_Pair, {1});
    ASSERT_EQ(point.npcs.size(), 2u);
    runtime_->Step(5);
    const engine::Transform& a = point.npcs[0]->transform();
    const engine::Transform& b = point.npcs[1]->transform();
    EXPECT_NEAR((a.position() - b.position()).magnitude(), 2.0f * StillNPCPoint::PAIR_OFFSET, 0.05f);
    // The distance above has no sign, so this projection on the point's right axis settles the
    // sides: the first person stands on the right and the second on the left.
    EXPECT_NEAR(Vector3::Dot(a.position() - point.transform().position(), point.transform().right()),
                StillNPCPoint::PAIR_OFFSET, 0.05f);
    // The right-hand person turns by minus PAIR_TURN and the left-hand one by plus PAIR_TURN from
    // the point's yaw of 60, so both look inward. Swapping the signs would turn them away from
    // each other.
    EXPECT_NEAR(a.eulerAngles().y, 60.0f - StillNPCPoint::PAIR_TURN, 0.5f);
    EXPECT_NEAR(b.eulerAngles().y, 60.0f + StillNPCPoint::PAIR_TURN, 0.5f);
    // They came Still and, as walkers, stay where they were put.
    for (const auto& npc : point.npcs) {
        EXPECT_EQ(npc->GetComponent<game::CivilCtrl>()->state, State::PatrolWP);
    }
}

TEST_F(StillNamed, EachActionStartsItsMotion) {
    BuildNavMesh();
    struct Case {
        Action action;
        int figures;
        const char* motion;  // state name prefix
    };
    const std::array<Case, 6> cases{{
        {Action::SitChair, 1, "SitChair"},
        {Action::SitGround_Alone, 1, "SitGround"},
        {Action::SitGround_Pair, 2, "SitGround"},
        {Action::Lie, 1, "Lie"},
        {Action::Pose_Alone, 1, "Posing0"},
        {Action::Stand_Alone, 1, "Locomotion"},
    }};
    // The points stand 10 m apart, from x -40 to 10, because the figures of earlier cases stay in
    // the scene while later ones are checked.
    float x = -40.0f;
    for (const Case& c : cases) {
        StillNPCPoint& point = MakePoint(Vector3(x, 0.0f, 0.0f), 0.0f, c.action, {1});
        x += 10.0f;
        ASSERT_EQ(static_cast<int>(point.npcs.size()), c.figures) << static_cast<int>(c.action);
        runtime_->Step(3);
        for (const auto& npc : point.npcs) {
            const engine::Animator* anim = npc->GetComponent<game::CharaAnim>()->anim.get();
            ASSERT_NE(anim, nullptr);
            // rfind with start position 0 can match at the very beginning and nowhere else, so it
            // returns 0 for a state name that starts with the prefix and npos otherwise. The rest
            // of the name is left open.
            EXPECT_EQ(anim->currentStateName().rfind(c.motion, 0), 0u)
                << static_cast<int>(c.action) << " " << anim->currentStateName();
            // A lying person is placed across the point's facing. The point has yaw 0, so a
            // quarter turn to either side is right: 90, or 270 for the turn to the left.
            if (c.action == Action::Lie) {
                const float yaw = npc->transform().eulerAngles().y;
                EXPECT_TRUE(std::abs(yaw - 90.0f) < 0.5f || std::abs(yaw - 270.0f) < 0.5f) << yaw;
            }
        }
    }
}

TEST_F(StillNamed, RandomPointsChooseFromStandingToPosingAndHalfCreateNobody) {
    std::map<int, int> seen;
    for (int i = 0; i < 600; ++i) {
        seen[static_cast<int>(StillNPCPoint::ChooseAction(Action::Random))]++;
    }
    // The map is ordered by action value, so its first and last keys are the lowest and highest
    // action drawn. With six different keys in 600 draws, the check covers both the range and its
    // variety.
    EXPECT_EQ(seen.begin()->first, static_cast<int>(Action::Stand_Alone));
    EXPECT_EQ(seen.rbegin()->first, static_cast<int>(Action::Pose_Alone));
    EXPECT_EQ(seen.size(), 6u);
    // An action other than Random comes back unchanged.
    EXPECT_EQ(StillNPCPoint::ChooseAction(Action::SitChair), Action::SitChair);

    BuildNavMesh();
    int empty = 0;
    // No draw is queued here, so each point decides for itself whether to create somebody. At even
    // odds about 20 of the 40 stay empty, with a standard deviation near 3.2. The accepted range
    // of 9 to 31 is more than three deviations wide on both sides, so chance should hardly ever
    // fail it.
    for (int i = 0; i < 40; ++i) {
        if (MakePoint(Vector3(-40.0f + 2.0f * static_cast<float>(i), 0.0f, 20.0f), 0.0f, Action::Stand_Alone,
                      {})
                .npcs.empty()) {
            ++empty;
        }
    }
    EXPECT_GT(empty, 8);
    EXPECT_LT(empty, 32);
}

TEST_F(StillNamed, NamedFigureWearsItsLooksAndNameAndTalksFirstLineThenGeneral) {
    BuildNavMesh();
    auto param = engine::Resources::Load<game::NamedParam>(game::NamedParamFolder() + std::string("2"));
    ASSERT_NE(param, nullptr);
    GameObject& camera = GameObject::Create("Camera");
    // The name plate's canvas is expected to use the object with this tag as its world camera, so
    // the camera is made before the figure.
    camera.SetTag("MainCamera");
    // Created (draw 1), its line drawn among the three (draw 2).
    StillNPCPoint& point = MakePoint(Vector3::zero, 0.0f, Action::Random, {1}, 2, true);
    ASSERT_EQ(point.npcs.size(), 1u);
    GameObject& figure = *point.npcs[0];
    auto* setter = figure.GetComponent<game::CharaSetter>();
    EXPECT_EQ(setter->bodyIndex, param->body);
    EXPECT_EQ(setter->figureIndex, param->figure);
    EXPECT_EQ(setter->matIndex, param->mat);
    auto* named = figure.GetComponent<game::NamedCtrl>();
    ASSERT_TRUE(named->IsActive());
    EXPECT_TRUE(named->talkCol->activeSelf());
    EXPECT_TRUE(named->charaUI->gameObject().activeSelf());
    EXPECT_EQ(named->charaUI->GetComponent<engine::Canvas>()->worldCamera.get(), &camera.transform());
    EXPECT_EQ(named->charaUI->name->text, param->names[0]);
    // The line's draw was not queued, so its value is unknown and the test can check just that it
    // is a valid index into the record's lines.
    ASSERT_GE(named->serifNum, 0);
    ASSERT_LT(named->serifNum, static_cast<int>(param->serifs.size()));

    // The first talk shows the figure's own line chosen by serifNum. The two talks after it show
    // the general line, and all three add to talkedCount.
    named->DispSerif();
    EXPECT_EQ(named->charaUI->serifTxt->text,
              param->serifs[static_cast<std::size_t>(named->serifNum)].word[0]);
    EXPECT_TRUE(named->charaUI->showingSerif);
    for (int i = 0; i < 2; ++i) {
        named->DispSerif();
        EXPECT_EQ(named->charaUI->serifTxt->text, param->serif_general.word[0]);
    }
    EXPECT_EQ(named->talkedCount, 3);
    // Runs past the time a line stays up, counted from the last talk. Both the flag and the
    // background object must be off by then.
    Seconds(10.5f);
    EXPECT_FALSE(named->charaUI->showingSerif);
    EXPECT_FALSE(named->charaUI->serifBackground->activeSelf());
}

TEST_F(StillNamed, CoinTossDecidesTheNamedFigureUnlessAlwaysSet) {
    BuildNavMesh();
    struct Case {
        bool always;
        std::initializer_list<int> draws;
        bool named;
    };
    // The first draw of 1 creates the person; the second is the coin, where 0 gives the named
    // figure and 1 a plain one. With always set no coin is needed, so one draw is enough.
    const std::array<Case, 3> cases{{{false, {1, 0}, true}, {false, {1, 1}, false}, {true, {1}, true}}};
    float x = -20.0f;
    for (const Case& c : cases) {
        StillNPCPoint& point =
            MakePoint(Vector3(x, 0.0f, 0.0f), 0.0f, Action::Stand_Alone, c.draws, 0, c.always);
        x += 10.0f;
        ASSERT_EQ(point.npcs.size(), 1u);
        // A plain person carries a NamedCtrl too, so the test asks whether it is active, not
        // whether it exists.
        EXPECT_EQ(point.npcs[0]->GetComponent<game::NamedCtrl>()->IsActive(), c.named) << c.always;
    }
}

TEST_F(StillNamed, NamesAndLinesFollowTheLanguage) {
    auto param = engine::Resources::Load<game::NamedParam>(game::NamedParamFolder() + std::string("0"));
    ASSERT_NE(param, nullptr);
    struct Case {
        engine::Device::Language language;
        int name;
        int line;
    };
    // Names and lines use different indices. Spanish has its own line at index 2 but shares name 0
    // with English, while Japanese uses index 1 for both.
    const std::array<Case, 3> cases{{{engine::Device::Language::English, 0, 0},
                                     {engine::Device::Language::Japanese, 1, 1},
                                     {engine::Device::Language::Spanish, 0, 2}}};
    for (const Case& c : cases) {
        engine::Device::SetSystemLanguage(c.language);
        EXPECT_EQ(param->GetName(), param->names[static_cast<std::size_t>(c.name)]);
        EXPECT_EQ(param->GetSerif(1), param->serifs[1].word[static_cast<std::size_t>(c.line)]);
        EXPECT_EQ(param->GetSerif_General(), param->serif_general.word[static_cast<std::size_t>(c.line)]);
    }
    // An empty entry falls back to English.
    game::NamedParam copy = *param;
    // The entry is cleared in a copy, so the loaded record keeps its Spanish text.
    copy.serif_general.word[2].clear();
    engine::Device::SetSystemLanguage(engine::Device::Language::Spanish);
    EXPECT_EQ(copy.GetSerif_General(), copy.serif_general.word[0]);
    // The language is set through a static call and not on the fixture, so it is cleared here to
    // keep it from reaching later tests.
    engine::Device::ClearSystemLanguage();
}

// [SECTION] data records

TEST(PeopleData, EveryShippedRecordLoadsWithThreeLanguages) {
    // A plain TEST has no fixture to provide a runtime, so it makes one before loading resources.
    engine::Runtime runtime;
    const std::filesystem::path assets = std::filesystem::path(BRAKVALE_SOURCE_DIR) / "assets";
    int params = 0;
    // Walking the folder covers a newly added record without a change here. The minimum count
    // below keeps an empty folder from passing with nothing loaded.
    for (const auto& entry : std::filesystem::directory_iterator(assets / "ParamEnemy")) {
        const std::string name = "ParamEnemy/" + entry.path().stem().string();
        EXPECT_NE(engine::Resources::Load<game::ParamEnemy>(name), nullptr) << name;
        ++params;
    }
    EXPECT_GE(params, 8);
    for (int i = 0; i < 5; ++i) {
        auto named = engine::Resources::Load<game::NamedParam>(game::NamedParamFolder() + std::to_string(i));
        ASSERT_NE(named, nullptr) << i;
        for (const game::LocTxt& line : named->serifs) {
            for (const std::string& word : line.word) {
                // Reading falls back to English for an empty entry, which would hide a missing
                // translation in play, so the words are checked directly.
                EXPECT_FALSE(word.empty()) << i;
            }
        }
        for (const std::string& word : named->serif_general.word) {
            EXPECT_FALSE(word.empty()) << i;
        }
    }
}

TEST(PeopleData, MalformedRecordsAreRefused) {
    const nlohmann::json good = {
        {"weapon", 1}, {"life", 100}, {"moveSpeed", 2.5}, {"attackInterval", 2}, {"accuracy", 40}};
    struct Case {
        const char* field;
        nlohmann::json value;  // null removes the field
    };
    // Each case spoils one field of the good record. Zero is refused for life and attackInterval,
    // 100 is already too high for accuracy, and the null case leaves accuracy out altogether.
    const std::array<Case, 7> cases{{{"weapon", 16},
                                     {"weapon", -1},
                                     {"life", 0},
                                     {"moveSpeed", -1.0},
                                     {"attackInterval", 0},
                                     {"accuracy", 100},
                                     {"accuracy", nullptr}}};
    {
        // The unchanged record must load first; otherwise the refusals below could come from
        // something other than the spoiled field.
        game::ParamEnemy record;
        EXPECT_NO_THROW(record.Read(engine::JsonReader(good, "good.json")));
    }
    for (const Case& c : cases) {
        nlohmann::json bad = good;
        if (c.value.is_null()) {
            bad.erase(c.field);
        } else {
            bad[c.field] = c.value;
        }
        game::ParamEnemy record;
        EXPECT_THROW(record.Read(engine::JsonReader(bad, "bad.json")), engine::AssetError)
            << c.field << " " << c.value;
    }
    // This record has names, looks and a general line in three languages, but an empty list of own
    // lines. A named figure picks one of those by index, so there must be at least one.
    const nlohmann::json noLines = {{"names", {"A", "B"}},
                                    {"body", 0},
                                    {"figure", 0},
                                    {"mat", 0},
                                    {"serifs", nlohmann::json::array()},
                                    {"serif_general", {{"word", {"a", "b", "c"}}}}};
    game::NamedParam named;
    EXPECT_THROW(named.Read(engine::JsonReader(noLines, "named.json")), engine::AssetError);
}

}  // namespace npc_people_test
