// Shared operations: money and ammunition in the store, mission tests and unlocks, weapon ranges,
// hit draws, list helpers, scene reload, the rating-excluded device, and the cross-scene statics.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveStore.h"
#include "game/combat/WeaponId.h"
#include "game/foundation/TransData.h"

using engine::PlayerPrefs;
using engine::SaveStore;
using game::TransData;
using game::TransMethod;
namespace WeaponId = game::WeaponId;

namespace {

// Checks the shared static helpers by their effect on the store, on lists and objects, and on time
// and scenes. Tests built on the fixture start with the full set of default keys, change a few
// directly, read the outcome through TransMethod, and restart where a value must have reached the
// database. The others create a bare runtime where they need one, and queue random numbers where
// an exact draw matters. Destruction and scene reload wait for the end of the frame, so those
// tests step before looking at the result.
class TransMethodTest : public foundation_test::StoreFixture {
  protected:
    // Runs before each test body, so mission counters and ammunition stocks already exist with
    // their defaults.
    TransMethodTest() { MakeKeys(); }
    // Writes the clear count alone and leaves the play count as it was, which lets a test have a
    // mission that is cleared but not recorded as played.
    static void Clear(int mission) {
        SaveStore::Save("Mission/M" + std::to_string(mission) + "?tag=ClearCount", 1);
    }
    // Collecting the whole set makes a mission that opened wrongly fail a case just as one that
    // stayed shut does.
    static std::set<int> Unlocked() {
        std::set<int> open;
        for (int id = 0; id < 15; ++id) {
            if (TransMethod::IsCanPlay(id)) {
                open.insert(id);
            }
        }
        return open;
    }
};

TEST_F(TransMethodTest, UnlockTableOpensMissionsByWhatWasCleared) {
    struct Case {
        std::vector<int> cleared;
        std::set<int> unlocked;
    };
    // Clearing 0 opens 2; 2 opens 1, 3 and 4; 3 or 4 opens 5, 6, 7 and 13; 5 opens 8 to 11 and 14.
    // A clear does not open the mission itself: with only 2 cleared, 2 stays locked because 0 is
    // not. The last row combines these rules to open all fifteen.
    const Case cases[] = {
        {{}, {0}},
        {{0}, {0, 2}},
        {{2}, {0, 1, 3, 4}},
        {{0, 2}, {0, 1, 2, 3, 4}},
        {{3}, {0, 5, 6, 7, 13}},
        {{4}, {0, 5, 6, 7, 13}},
        {{6}, {0}},  // 12 needs both 6 and 7
        {{6, 7}, {0, 12}},
        {{5}, {0, 8, 9, 10, 11, 14}},
        {{0, 2, 3, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    };
    for (const Case& c : cases) {
        // The cases share one store, so each counter goes back to 0 first; otherwise clears from
        // an earlier row would open extra missions.
        for (int m = 0; m < 15; ++m) {
            SaveStore::Save("Mission/M" + std::to_string(m) + "?tag=ClearCount", 0);
        }
        for (int m : c.cleared) {
            Clear(m);
        }
        SCOPED_TRACE(::testing::PrintToString(c.cleared));
        EXPECT_EQ(Unlocked(), c.unlocked);
    }
}

TEST_F(TransMethodTest, UnknownMissionIdsFollowMissionFive) {
    // Ids outside the table have no keys; their rule still reads mission 5 only.
    EXPECT_FALSE(TransMethod::IsCanPlay(15));
    Clear(5);
    EXPECT_TRUE(TransMethod::IsCanPlay(15));
    EXPECT_TRUE(TransMethod::IsCanPlay(-3));
}

TEST_F(TransMethodTest, NewMarkNeedsUnlockedUnplayedAndUncleared) {
    EXPECT_TRUE(TransMethod::IsNewMission(0));
    EXPECT_FALSE(TransMethod::IsNewMission(2));  // locked
    // One recorded play is enough to remove the mark, although the mission has not been cleared.
    SaveStore::Save("Mission/M0?tag=PlayCount", 1);
    EXPECT_FALSE(TransMethod::IsNewMission(0));
    EXPECT_TRUE(TransMethod::IsPlayedMission(0));
    EXPECT_FALSE(TransMethod::IsClearedMission(0));
    Clear(0);
    EXPECT_TRUE(TransMethod::IsClearedMission(0));
    // Clearing mission 0 has just unlocked 2, which has neither a play nor a clear yet.
    EXPECT_TRUE(TransMethod::IsNewMission(2));
    Clear(2);  // cleared without a recorded play still loses the mark
    EXPECT_FALSE(TransMethod::IsNewMission(2));
}

TEST_F(TransMethodTest, MissionDataPathsUsePlainIds) {
    EXPECT_EQ(TransMethod::GetMDFilePath(3), "MissionData/MD3/MD3");
    EXPECT_EQ(TransMethod::GetMDFilePath(10), "MissionData/MD10/MD10");
}

TEST_F(TransMethodTest, MoneyIsUnboundedAndWrittenAtOnce) {
    TransMethod::ChangeMoney(7);
    // From the default of 0 the balance goes to 7 and then to -13. Adding 2000000000 gives
    // 1999999987, which still fits in a 32-bit int.
    TransMethod::ChangeMoney(-20);  // callers bound charges; the operation itself does not
    EXPECT_EQ(PlayerPrefs::GetInt("MONEY"), -13);
    TransMethod::ChangeMoney(2000000000);
    // No save is requested before the restart, so the balance survives only if ChangeMoney wrote
    // it itself.
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("MONEY"), 1999999987);
}

TEST_F(TransMethodTest, MoneyStoredAsAFloatKeepsThePlayersValueAtTheNextPayment) {
    PlayerPrefs::SetFloat("MONEY", 250.0f);  // an older or edited store
    // The float 250 has to be read as an amount and stored back so that GetInt can read it. If the
    // type mismatch counted as no value, the result would be 100 and not 350.
    TransMethod::ChangeMoney(100);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("MONEY"), 350);
}

TEST_F(TransMethodTest, AmmunitionAddsOnlyWhereAWeaponHasAStock) {
    const int pistol = CartonOf(WeaponId::Pistol);
    TransMethod::AddAmmo(WeaponId::Pistol, 12);
    TransMethod::AddAmmo(WeaponId::Grenade, 2);
    // The pistol starts with one carton from the default keys, so the expected text is the carton
    // plus 12. Grenades start at 0.
    EXPECT_EQ(TransMethod::GetAmmoTxt(WeaponId::Pistol), std::to_string(pistol + 12));
    EXPECT_EQ(TransMethod::GetAmmoTxt(WeaponId::Grenade), "2");
    EXPECT_EQ(TransMethod::GetAmmoTxt(WeaponId::C4), "0");
    // A weapon without a stock shows a dash, unlike C4, whose stock exists and is merely 0. Adding
    // to it must not create a key either, or the store would gain entries outside the default set.
    for (int noStock : {WeaponId::BareHands, WeaponId::Pistol + 1, WeaponId::Bat}) {
        TransMethod::AddAmmo(noStock, 5);
        EXPECT_EQ(TransMethod::GetAmmoTxt(noStock), "-") << noStock;
        EXPECT_FALSE(SaveStore::Exists("Ammo?tag=" + std::to_string(noStock)));
    }
    Restart();
    // The literal key also pins WeaponId::Pistol to 1, the id under which its stock is saved.
    EXPECT_EQ(SaveStore::LoadInt("Ammo?tag=1"), pistol + 12);
}

TEST_F(TransMethodTest, FigureIndexKeepsMinusOneAndDropsIndicesPastTheCharacters) {
    // Index 6 is the last one accepted; 7 and 40 fall back to 0, while -1 passes through
    // unchanged.
    const std::pair<int, int> cases[] = {{-1, -1}, {0, 0}, {2, 2}, {6, 6}, {7, 0}, {40, 0}};
    for (auto [stored, expected] : cases) {
        SaveStore::Save("PlayerParam?tag=Chara", stored);
        EXPECT_EQ(TransMethod::GetPlayerFigureIndex(), expected) << stored;
    }
    SaveStore::Save("PlayerParam?tag=Mat", 3);
    // Only the Mat key was changed, so 3 here and 0 for the body show that the two are read from
    // separate keys.
    EXPECT_EQ(TransMethod::GetPlayerMatIndex(), 3);
    EXPECT_EQ(TransMethod::GetPlayerBodyIndex(), 0);
    EXPECT_EQ(TransMethod::GetFirstFemaleIndex(0), 4);
    EXPECT_EQ(TransMethod::GetFirstFemaleIndex(1), 0);
}

TEST(TransMethodRange, OnlyPistolShotgunSmgAndGrenadeHaveAReach) {
    // Starts one below zero and ends one past Max, so ids outside the weapon range are covered and
    // must give 0.
    for (int id = -1; id <= WeaponId::Max + 1; ++id) {
        float expected = 0.0f;
        if (id == WeaponId::Pistol || id == WeaponId::Shotgun || id == WeaponId::SMG) {
            expected = 30.0f;
        }
        if (id == WeaponId::Grenade) {
            expected = 15.0f;
        }
        EXPECT_EQ(TransMethod::GetWeaponRange(id), expected) << id;
    }
}

TEST(TransMethodHit, DrawsFrom0To98SoRate99AlwaysHits) {
    engine::Runtime runtime;
    // Forced draws at the edges of 0..98.
    struct Case {
        int draw;
        int rate;
        bool hit;
    };
    // A hit means the draw is below the rate: 98 < 99 hits, 98 < 98 misses, 0 < 1 hits and 0 < 0
    // misses.
    const Case forced[] = {{98, 99, true}, {98, 98, false}, {0, 1, true}, {0, 0, false}, {97, 98, true}};
    for (const Case& c : forced) {
        engine::Random::QueueInt(c.draw);
        EXPECT_EQ(TransMethod::IsHit(c.rate), c.hit) << c.draw << " vs " << c.rate;
    }
    // Free draws: 99 and 100 never miss, 0 and below never hit, 50 hits about 50 of 99.
    int hits50 = 0;
    for (int i = 0; i < 3000; ++i) {
        EXPECT_TRUE(TransMethod::IsHit(99));
        EXPECT_TRUE(TransMethod::IsHit(100));
        EXPECT_FALSE(TransMethod::IsHit(0));
        EXPECT_FALSE(TransMethod::IsHit(-5));
        hits50 += TransMethod::IsHit(50) ? 1 : 0;
    }
    // Rate 50 wins on the draws 0 to 49, so 50 of 99 values, or about 0.505. Over 3000 draws the
    // standard deviation is roughly 0.009, which puts the 0.04 tolerance more than four deviations
    // out.
    EXPECT_NEAR(hits50 / 3000.0, 50.0 / 99.0, 0.04);
}

TEST(TransMethodLists, RandomPicksAndPatrolSpeedStayInRange) {
    engine::Runtime runtime;
    // The queued number is used as an index, so 2 picks the third element.
    engine::Random::QueueInt(2);
    EXPECT_EQ(TransMethod::GetRandomFromList({10, 20, 30}), 30);
    std::set<int> seen;
    // With 200 picks, missing one of the three values by chance is practically impossible, so the
    // set comparison below is stable.
    for (int i = 0; i < 200; ++i) {
        seen.insert(TransMethod::GetRandomFromList({10, 20, 30}));
        const float speed = TransMethod::GetPatrolWPSpeed();
        EXPECT_GE(speed, 0.6f);
        EXPECT_LE(speed, 1.1f);
    }
    EXPECT_EQ(seen, (std::set<int>{10, 20, 30}));
    // The separator follows each element, the last one included, so the text ends in a comma and a
    // space.
    EXPECT_EQ(TransMethod::OutputListContent(std::vector<int>{3, -1, 12}), "3, -1, 12, ");
    EXPECT_EQ(TransMethod::OutputListContent(std::vector<int>{}), "");
}

TEST(TransMethodLists, CleanListDropsDestroyedAndDestroyListClearsTheRest) {
    engine::Runtime runtime;
    std::vector<engine::Ref<engine::GameObject>> list;
    for (int i = 0; i < 4; ++i) {
        list.emplace_back(engine::GameObject::Create("Item" + std::to_string(i)));
    }
    engine::Destroy(*list[1]);
    // The destroyed entry turns null only once the frame has ended; cleaning the list before this
    // step would find nothing to drop.
    runtime.Step();
    TransMethod::CleanList(list);
    // The entries after the gap move up and keep their order. This is an ASSERT because the lines
    // below index up to entry 2.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->name, "Item0");
    EXPECT_EQ(list[1]->name, "Item2");

    // Item0 is reached here through its transform and again through the list below, so the same
    // object is destroyed twice within one frame.
    std::vector<engine::Ref<engine::Transform>> parts = {&list[0]->transform(), nullptr};
    TransMethod::DestoryListObj(parts);  // null entries are skipped; a component's object goes
    TransMethod::DestoryListObj(list);
    EXPECT_NE(list[2], nullptr);  // destroys happen at the end of the frame
    runtime.Step();
    // The list keeps its length; its references become null when the objects go.
    for (const auto& entry : list) {
        EXPECT_EQ(entry, nullptr);
    }
}

TEST(TransMethodRagdoll, LayerNamedRagdollMarksRagdolls) {
    engine::Runtime runtime;
    // The check goes by the layer's name, so the name has to be defined before a body is put on
    // that layer.
    engine::Layers::Define(9, "Ragdoll");
    auto& body = engine::GameObject::Create("Body");
    EXPECT_FALSE(TransMethod::IsRagdoll(body));
    body.SetLayer(9);
    EXPECT_TRUE(TransMethod::IsRagdoll(body));
}

TEST(TransMethodTime, StopFreezesGameTimeAndResumeRestoresIt) {
    engine::Runtime runtime;
    TransMethod::StopTime();
    // A full second of steps passes while stopped and the game clock stays at 0, so the second
    // Advance should bring it to about 1.
    runtime.Advance(1.0f);
    EXPECT_EQ(engine::Time::time, 0.0f);
    TransMethod::ResumeTime();
    runtime.Advance(1.0f);
    // The tolerance is a little more than one step of a sixtieth of a second.
    EXPECT_NEAR(engine::Time::time, 1.0f, 0.02f);
}

TEST(TransMethodScene, ReloadBuildsTheActiveSceneAgain) {
    engine::Runtime runtime;
    int builds = 0;
    engine::SceneManager::Register("ReloadProbe", [&builds] {
        ++builds;
        engine::GameObject::Create("Probe");
    });
    ASSERT_TRUE(runtime.LoadNow("ReloadProbe"));
    // Made outside the scene's builder, so a rebuild does not bring it back. Its absence
    // afterwards shows that the old scene was cleared and not just added to.
    engine::GameObject::Create("Stray");
    TransMethod::ReloadScene();
    EXPECT_EQ(builds, 1);  // not before the frame ends
    runtime.Step();
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "ReloadProbe");
    EXPECT_EQ(engine::GameObject::Find("Stray"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Probe"), nullptr);
}

TEST_F(TransMethodTest, RatingExclusionNeedsJapaneseOffIphoneOnTheNamedDevice) {
    using Language = engine::Device::Language;
    struct Case {
        const char* platform;
        Language language;
        const char* name;
        const char* model;
        bool excluded;
    };
    // A device matches when its name or model is exactly HWANE or contains "P20 lite" with that
    // capitalisation. Platform and language can each rule the exclusion out on their own, as the
    // iPhone and English rows show.
    const Case cases[] = {
        {"Linux", Language::Japanese, "HWANE", "PC", true},
        {"Linux", Language::Japanese, "box", "HWANE", true},
        {"Linux", Language::Japanese, "my P20 lite phone", "PC", true},
        {"Linux", Language::Japanese, "box", "ANE-LX2 P20 lite", true},
        {"iPhone", Language::Japanese, "HWANE", "HWANE", false},
        {"Linux", Language::English, "HWANE", "PC", false},
        {"Linux", Language::Japanese, "HWANE2", "P20 Lite", false},  // exact name, case matters
    };
    // With mission 3 cleared the progress half of the condition is met, so its result depends on
    // the device alone.
    Clear(3);
    for (const Case& c : cases) {
        // All four settings are written for each case because they persist between cases; the
        // fixture resets the device after the test.
        engine::Device::SetPlatform(c.platform);
        engine::Device::SetSystemLanguage(c.language);
        engine::Device::SetDeviceName(c.name);
        engine::Device::SetDeviceModel(c.model);
        SCOPED_TRACE(std::string(c.platform) + " / " + c.name + " / " + c.model);
        EXPECT_EQ(TransMethod::IsP20lite(), c.excluded);
        EXPECT_EQ(TransMethod::MeetRateDialogClearCondition(), !c.excluded);
    }
}

TEST_F(TransMethodTest, RatingConditionWantsMissionThreeOrFour) {
    // English rules out the device exclusion, leaving the clear counts to decide. The previous
    // test passes with mission 3 alone and this one with mission 4 alone, so either is enough.
    engine::Device::SetSystemLanguage(engine::Device::Language::English);
    EXPECT_FALSE(TransMethod::MeetRateDialogClearCondition());
    Clear(4);
    EXPECT_TRUE(TransMethod::MeetRateDialogClearCondition());
}

TEST(TransDataStatics, EveryNewRuntimeStartsFromTheInitialValues) {
    {
        engine::Runtime first;
        // Each static written here gets a value different from its initial one, so the checks on
        // the second runtime cannot pass by leftover values.
        TransData::isGameOver = true;
        TransData::isFixedPlayerInitPos = true;
        TransData::fixedInitPos_Player = {1.0f, 2.0f, 3.0f};
        TransData::fixedInitRot_Player = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
        TransData::fixedInitRot_Cam = engine::Quaternion::Euler(10.0f, 0.0f, 0.0f);
        TransData::retryID = 4;
        TransData::realMedicalCost = 7;
        TransData::nonActGameOver = true;
        TransData::missionPoint_current = 2;
        TransData::fromHomeToPlay = true;
        engine::SceneManager::Register("TransDataProbe", [] {});
        first.LoadNow("TransDataProbe");
        // The second load replaces a scene already loaded in this runtime, so the statics are
        // tested across a scene change as well as a first load.
        first.LoadNow("TransDataProbe");
        EXPECT_EQ(TransData::retryID, 4);  // scene loads keep them
    }
    // Created after the first runtime has been destroyed at the end of the block, so the two never
    // exist together.
    engine::Runtime second;
    EXPECT_FALSE(TransData::isGameOver);
    EXPECT_FALSE(TransData::isFixedPlayerInitPos);
    EXPECT_EQ(TransData::fixedInitPos_Player, engine::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(TransData::fixedInitRot_Player, engine::Quaternion::identity);
    EXPECT_EQ(TransData::fixedInitRot_Cam, engine::Quaternion::identity);
    EXPECT_EQ(TransData::retryID, -1);
    // This cost and the NPC count were not changed above; the checks pin their initial values.
    EXPECT_EQ(TransData::fixedMedicalCost, 20);
    EXPECT_EQ(TransData::realMedicalCost, 0);
    EXPECT_FALSE(TransData::nonActGameOver);
    EXPECT_EQ(TransData::STAGE_NPC_COUNT, 14);
    EXPECT_EQ(TransData::missionPoint_current, 0);
    EXPECT_FALSE(TransData::fromHomeToPlay);
}

}  // namespace
