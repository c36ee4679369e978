// The play stage's life in the real city: dying outside a mission and continuing at the hospital,
// failing a mission and retrying it, the wild items, the wardrobe's trip to the edit screen and
// back, sleeping in the bed, and the roof spots. Read as a player would: the dialogs and buttons on
// screen, where the figure stands, the money, the life and the clock in the store.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "game/combat/AttackedData.h"
#include "game/content/CityLayout.h"
#include "game/content/PlayerTemplate.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransData.h"
#include "game/mission/ActManager.h"
#include "game/player/ActionBtn.h"
#include "game/player/CamParent_Player.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStatus.h"
#include "game/services/AdManager.h"
#include "game/sound/BGMManager.h"
#include "game/world/ItemHolder.h"
#include "game/world/StageGenerator.h"
#include "game/world/StageManager.h"
#include "tests/common/GameRuntime.h"
#include "tests/common/ScriptedAds.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector3;

// Drives the loaded "Play" scene through its on-screen buttons, then checks what the screen, the
// player's transform and the stored values say afterwards. Tests set stored values or static state
// first, act through Press, Kill or WarpTo, and let time pass with Step or Advance, since dialogs,
// fades and scene loads take effect only as the runtime runs. When an action reloads the scene,
// WaitForLoad watches the old scene's objects go. The helpers therefore look their objects up anew
// on each call, and a reference taken before a load must not be used after it.
class StageScenario : public ::testing::Test {
  protected:
    // The member `session` is already built when this body runs. EXPECT is used because ASSERT
    // returns from the function, which a constructor does not allow.
    StageScenario() { EXPECT_TRUE(runtime().LoadNow("Play")); }

    engine::Runtime& runtime() { return session.runtime(); }
    /// The names of the sound effects played since the log was last cleared, in order.
    std::vector<std::string> EffectsPlayed() {
        // The log keeps growing, so a test that compares the whole list must clear the log just
        // before the action it measures.
        std::vector<std::string> names;
        for (const auto& e : runtime().eventLog().Find("se")) {
            names.push_back(e.fields.at("name").get<std::string>());
        }
        return names;
    }
    static game::BGMManager& Music() { return *engine::FindObjectOfType<game::BGMManager>(); }
    // Needs at least one object tagged "Player", as front() on an empty result is undefined.
    // Holding the reference across a reload would leave it pointing into the old scene.
    static GameObject& Player() { return *engine::GameObject::FindGameObjectsWithTag("Player").front(); }
    static engine::Transform& Rig() { return game::FindPlayerRig(Player())->transform(); }
    static bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }
    static std::string TextOf(const char* name) {
        return GameObject::Find(name)->GetComponent<engine::Text>()->text;
    }
    /// Clicks the button object `name` as a finger would; false when it is not on screen.
    static bool Press(const char* name) {
        // A null lookup stands for "not on screen", the same reading Shown uses. The three calls
        // follow the order of a real tap: down, up, click.
        GameObject* go = GameObject::Find(name);
        if (!go) {
            return false;
        }
        auto* button = go->GetComponent<engine::Button>();
        button->OnPointerDown({});
        button->OnPointerUp({});
        button->OnPointerClick();
        return true;
    }
    // 1000 damage is ten times the full life of 100 that these tests expect, so one hit kills. The
    // effects that happen inside the call can be checked before any step.
    static void Kill() {
        Player().GetComponent<game::PlayerStatus>()->Attacked(
            game::AttackedData(game::Damager::Source::NPC, 1000.0f));
    }
    /// Puts the player at `pos` and lets the physics see it there.
    void WarpTo(const Vector3& pos, float yaw = 0.0f) {
        // The steps come last so that they run with both the new position and the new yaw in
        // place; tests look for the action button right after this.
        Player().GetComponent<game::PlayerController>()->Warp(pos);
        Player().transform().SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        runtime().Step(3);
    }
    /// Steps until the scene was loaded again (at most `seconds`).
    bool WaitForLoad(float seconds) {
        // The reference turns false once the old scene's "StageGenerator" is destroyed, and that
        // marks the reload. Call this while the load is still pending: if it had already happened,
        // the reference would watch the new object and the wait would run out.
        engine::Ref<GameObject> stage = *GameObject::Find("StageGenerator");
        // Counts 60 steps to the second, so 1.0 allows 60 steps and 3.0 allows 180.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            runtime().Step(1);
            if (!stage) {
                // Two more steps let the new scene's objects start before the caller reads them.
                runtime().Step(2);
                return true;
            }
        }
        return false;
    }
    static const game::CityLayout& City() { return *engine::Resources::Load<game::CityLayout>("City/City"); }
    // Returns the first spot of that kind. An unknown kind throws, which fails the test at once
    // instead of handing back a made-up place.
    static const game::CityLayout::Spot& SpotOf(const char* kind) {
        for (const auto& s : City().spots) {
            if (s.kind == kind) {
                return s;
            }
        }
        throw std::runtime_error(std::string("no spot ") + kind);
    }

    testing_support::GameRuntime session{"brakvale-stage"};
};

TEST_F(StageScenario, TheMedicalFeeIsTheMoneyHeldUpToTwenty) {
    struct Case {
        int money, charged, left;
    };
    // The cases cover no money, less than the fee, exactly the fee and more than it: 500 pays 20
    // and keeps 480.
    for (const Case& c : {Case{0, 0, 0}, Case{7, 7, 0}, Case{20, 20, 0}, Case{500, 20, 480}}) {
        PlayerPrefs::SetInt(game::SaveKey::Money, c.money);
        game::StageManager::PayMedicalCost();
        EXPECT_EQ(game::TransData::realMedicalCost, c.charged) << c.money;
        EXPECT_EQ(PlayerPrefs::GetInt(game::SaveKey::Money), c.left) << c.money;
    }
}

TEST_F(StageScenario, DyingOutsideAMissionShowsTheDialogAfterOneAndAHalfSecondsAndContinuesAtTheHospital) {
    PlayerPrefs::SetInt(game::SaveKey::Money, 7);
    PlayerPrefs::SetFloat(game::SaveKey::Time, 1000.0f);
    runtime().Step(2);
    Kill();
    // No step has run since Kill, so the fee is taken at the moment of death and not when the
    // dialog opens. Holding 7, below the full fee of 20, the player pays all 7.
    EXPECT_EQ(PlayerPrefs::GetInt(game::SaveKey::Money), 0);
    // 1.4 s and then 1.6 s after the death bracket the delay of one and a half seconds.
    runtime().Advance(1.4f);
    EXPECT_FALSE(Shown("GameOverDialog"));
    runtime().Advance(0.2f);
    EXPECT_TRUE(Shown("GameOverDialog"));
    EXPECT_FALSE(Shown("ActGameOverDialog"));
    EXPECT_FALSE(Shown("HumanUI"));
    ASSERT_TRUE(Press("ContinueBtn"));
    ASSERT_TRUE(WaitForLoad(1.0f));

    const auto& hospital = SpotOf("Hospital");
    const Vector3 at = Player().transform().position();
    EXPECT_NEAR(at.x, hospital.position.x, 0.1f);
    EXPECT_NEAR(at.z, hospital.position.z, 0.1f);
    EXPECT_NEAR(Player().transform().eulerAngles().y, hospital.yaw, 0.5f);
    EXPECT_EQ(TextOf("ClockTxt"), "08:00");
    // The clock is kept in minutes: 480 / 60 = 8, the 08:00 shown, whatever the 1000 (16:40) at
    // the time of death.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(game::SaveKey::Time), 480.0f);
    EXPECT_FLOAT_EQ(Player().GetComponent<game::PlayerStatus>()->life, 100.0f);
    ASSERT_TRUE(Shown("MedCostTxt"));
    // The fee charged before the reload has to survive it to be shown here.
    EXPECT_EQ(TextOf("MedCostTxt"), "-7");
    EXPECT_FALSE(game::TransData::nonActGameOver);
    EXPECT_FALSE(game::TransData::isGameOver);
}

TEST_F(StageScenario, TheGameOverWithdrawsTheLifeOfferShowsTheBannerWithItsSoundAndContinueCountsAnAdPoint) {
    auto ads = testing_support::ScriptedAds::Install(false, true);
    ads.secondary->hasBanner = true;
    ads.secondary->defaultReady = false;  // no interstitial to show, so the handed point stays counted
    runtime().Step(2);
    ASSERT_TRUE(Shown("RecoverBtn"));
    // Cleared before the death, so that the exact comparison below sees only the sounds that
    // follow it.
    runtime().eventLog().Clear();
    Kill();
    EXPECT_TRUE(Music().isFadeout) << "the music fades from the moment of the game over";
    EXPECT_FALSE(Shown("RecoverBtn"));
    EXPECT_FALSE(Shown("RecoverDialog"));
    runtime().Advance(1.4f);
    EXPECT_FALSE(ads.secondary->bannerShown);
    EXPECT_TRUE(EffectsPlayed().empty());
    runtime().Advance(0.2f);
    EXPECT_TRUE(ads.secondary->bannerShown);
    EXPECT_EQ(EffectsPlayed(), std::vector<std::string>{"gameOver"});

    // The count is static and may not start at zero, so the test compares the difference across
    // the reload.
    const int points = game::AdManager::interPointCount;
    ASSERT_TRUE(Press("ContinueBtn"));
    ASSERT_TRUE(WaitForLoad(1.0f));
    EXPECT_EQ(game::AdManager::interPointCount, points + 1);
    EXPECT_EQ(game::AdManager::thresFromPreScene, 0);
    EXPECT_FALSE(ads.secondary->bannerShown) << "the city hides the banner again";
}

TEST_F(StageScenario, AFailedMissionChargesNothingKeepsTheClockAndRetriesTheSameMission) {
    PlayerPrefs::SetInt(game::SaveKey::Money, 7);
    PlayerPrefs::SetFloat(game::SaveKey::Time, 1000.0f);
    auto* act = engine::FindObjectOfType<game::ActManager>();
    act->StartAct(0);
    Kill();
    runtime().Advance(1.6f);
    EXPECT_TRUE(Shown("ActGameOverDialog"));
    EXPECT_FALSE(Shown("GameOverDialog"));
    EXPECT_TRUE(Shown("RetryBtn"));
    EXPECT_TRUE(Shown("QuitBtn"));
    // The same 7 would be gone after a death outside a mission.
    EXPECT_EQ(PlayerPrefs::GetInt(game::SaveKey::Money), 7);
    EXPECT_FALSE(game::TransData::nonActGameOver);
    ASSERT_TRUE(Press("RetryBtn"));
    ASSERT_TRUE(WaitForLoad(1.0f));

    EXPECT_TRUE(game::ActManager::IsOnAct());
    EXPECT_EQ(engine::FindObjectOfType<game::ActManager>()->currentID, 0);
    // -1 means no retry is pending: the load has used the request up.
    EXPECT_EQ(game::TransData::retryID, -1);
    EXPECT_NEAR(PlayerPrefs::GetFloat(game::SaveKey::Time), 1002.0f, 1.0f);  // the clock ran on
    EXPECT_FALSE(Shown("MedCostTxt"));
    const auto& hospital = SpotOf("Hospital");
    // The retry must not start from the hospital, where a death outside a mission continues.
    EXPECT_GT((Player().transform().position() - hospital.position).magnitude(), 5.0f);
}

TEST_F(StageScenario, EveryLoadScattersAHundredItemsWithinTheSquareAndNoneInsideASolid) {
    // The first pass checks the fixture's own load, the second the load made at the end of the
    // first.
    for (int load = 0; load < 2; ++load) {
        runtime().Step(2);
        GameObject* folder = GameObject::Find("WildItems");
        ASSERT_TRUE(folder);
        int count = 0;
        for (engine::Transform* item : folder->transform().children()) {
            if (!item->gameObject().GetComponent<game::ItemHolder>()) {
                continue;
            }
            ++count;
            // Local positions are compared directly with the city's box centres, which holds as
            // long as the folder itself is not moved, turned or scaled.
            const Vector3 p = item->localPosition();
            EXPECT_LE(std::abs(p.x), 195.0f);
            EXPECT_LE(std::abs(p.z), 195.0f);
            for (const auto& box : City().boxes) {
                if (box.kind != "building" && box.kind != "wall" && box.kind != "counter") {
                    continue;
                }
                // Compares against half the size on each side of the centre, ignoring height. With
                // centre 10 and size 4, an item at 11.9 is inside and one at 12 is not, because
                // the comparison is strict.
                const Vector3 half = box.size * 0.5f;
                const bool inside =
                    std::abs(p.x - box.center.x) < half.x && std::abs(p.z - box.center.z) < half.z;
                EXPECT_FALSE(inside) << "item at " << p.x << ", " << p.z << " inside " << box.name;
            }
        }
        EXPECT_EQ(count, game::StageGenerator::WILD_ITEM_COUNT);
        runtime().LoadNow("Play");
    }
}

TEST_F(StageScenario, TheWardrobeLeavesForEditAndTheNextLoadPutsThePlayerBackAsTheyStood) {
    const auto& wardrobe = SpotOf("Wardrobe");
    WarpTo(wardrobe.position + Vector3(0.0f, 0.1f, -1.2f), 37.0f);
    // The rig gets a yaw of 80 against the figure's 37, so restoring one from the other would be
    // noticed. It is set after WarpTo, with no step before the button is pressed.
    Rig().SetRotation(engine::Quaternion::Euler(10.0f, 80.0f, 0.0f));
    ASSERT_TRUE(Shown("ActionBtn"));
    EXPECT_EQ(TextOf("ActionBtnLabel"), "Change");
    const Vector3 stood = Player().transform().position();
    ASSERT_TRUE(Press("ActionBtn"));
    runtime().Step(3);
    EXPECT_EQ(runtime().activeSceneName(), "Edit");
    ASSERT_TRUE(runtime().LoadNow("Play"));
    runtime().Step(2);
    EXPECT_LT((Player().transform().position() - stood).magnitude(), 0.1f);
    EXPECT_NEAR(Player().transform().eulerAngles().y, 37.0f, 0.5f);
    EXPECT_NEAR(Rig().eulerAngles().y, 80.0f, 0.5f);
    EXPECT_FALSE(game::TransData::isFixedPlayerInitPos);
}

TEST_F(StageScenario, SleepingInTheBedFadesToBlackAndWakesSixHoursLaterWithFullLife) {
    PlayerPrefs::SetFloat(game::SaveKey::Time, 1320.0f);
    engine::SaveStore::Save(game::SaveKey::PlayerLife, 40.0f);
    const auto& bed = SpotOf("Bed");
    WarpTo(bed.position + Vector3(1.0f, 0.1f, -1.0f));
    ASSERT_TRUE(Shown("ActionBtn"));
    EXPECT_EQ(TextOf("ActionBtnLabel"), "Sleep");
    // The state is set by hand to stand for a running mission. It is static, so it must go back to
    // None before the second press, which is the one that should work.
    game::ActManager::state = game::ActManager::State::Act;
    ASSERT_TRUE(Press("ActionBtn"));
    EXPECT_TRUE(Shown("ActionBtn")) << "refused during a mission";
    game::ActManager::state = game::ActManager::State::None;
    // Drops whatever the refused press may have logged.
    runtime().eventLog().Clear();
    ASSERT_TRUE(Press("ActionBtn"));
    EXPECT_EQ(EffectsPlayed(), std::vector<std::string>{"sleep"});
    EXPECT_TRUE(Music().isFadeout);
    EXPECT_FALSE(Shown("ActionBtn"));
    EXPECT_TRUE(Shown("SleepCam"));
    const Vector3 lying = Player().transform().position();
    ASSERT_TRUE(Shown("MoveStick"));
    // The stick is held fully forward while the player lies there, so a position that stays within
    // 0.01 shows that input is ignored.
    GameObject::Find("MoveStick")->GetComponent<engine::Joystick>()->SetStickAxes({0.0f, 1.0f});
    runtime().Advance(0.6f);
    EXPECT_LT((Player().transform().position() - lying).magnitude(), 0.01f)
        << "asleep, the stick moves nothing";
    EXPECT_TRUE(Shown("Blackout"));
    ASSERT_TRUE(WaitForLoad(3.0f));
    // 22:00 + 6 h, and the three minutes that ran while lying down.
    EXPECT_NEAR(PlayerPrefs::GetFloat(game::SaveKey::Time), 243.0f, 1.0f);
    EXPECT_FLOAT_EQ(Player().GetComponent<game::PlayerStatus>()->life, 100.0f);
    EXPECT_FALSE(Shown("Blackout"));
}

TEST_F(StageScenario, AnUpSpotPutsThePlayerOnTheRoofWhereDownIsOffered) {
    const auto& up = SpotOf("Up");
    WarpTo(up.position + Vector3(0.0f, 0.1f, 0.0f));
    ASSERT_TRUE(Shown("ActionBtn"));
    EXPECT_EQ(TextOf("ActionBtnLabel"), "Up");
    ASSERT_TRUE(Press("ActionBtn"));
    runtime().Advance(0.5f);
    const Vector3 at = Player().transform().position();
    // The height has a wider tolerance than x and z, leaving room for the figure to settle on the
    // roof.
    EXPECT_NEAR(at.x, up.to.x, 0.2f);
    EXPECT_NEAR(at.z, up.to.z, 0.2f);
    EXPECT_NEAR(at.y, up.to.y, 0.3f);
    // No walking in between: the landing place itself must offer the way down.
    ASSERT_TRUE(Shown("ActionBtn"));
    EXPECT_EQ(TextOf("ActionBtnLabel"), "Down");
    ASSERT_TRUE(Press("ActionBtn"));
    runtime().Advance(0.5f);
    EXPECT_NEAR(Player().transform().position().y, up.position.y, 0.3f);
    // Covers the whole trip, up and down, as nothing in this test clears the log.
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

}  // namespace
