// The home and edit scenes and the rating offer, through their named controls: the owned characters
// with the saved one selected, the colour chooser wrapping both ways, the way back home handing the
// interstitial threshold over, and the rating offered after mission 3 or 4 until it is answered.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/character/CharaAppear.h"
#include "game/foundation/SaveKey.h"
#include "game/mission/ShowRateDialog.h"
#include "game/services/AdManager.h"
#include "game/ui/EditItem_Chara.h"
#include "game/ui/EditManager.h"
#include "game/ui/RateDialog.h"
#include "tests/common/GameRuntime.h"
#include "tests/common/ScriptedAds.h"

namespace {

using engine::GameObject;
using engine::SaveStore;
using game::SaveKey;

// The tests work the real scenes through object names, so renaming a control in a scene breaks
// them. Each press is followed by one frame.
class MenuScenesTest : public ::testing::Test {
  protected:
    // A failed ASSERT in here ends only this helper, and the calling test runs on. The named
    // object must carry a Button, which is not checked.
    void Press(const std::string& name) {
        GameObject* object = GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name << " is not on screen";
        object->GetComponent<engine::Button>()->OnPointerClick();
        runtime.Step();
    }
    // A missing object gives an empty text, so the caller's comparison fails where a null pointer
    // would have crashed.
    static std::string TextOf(const char* name) {
        GameObject* object = GameObject::Find(name);
        return object ? object->GetComponent<engine::Text>()->text : std::string();
    }
    // A scene change may take several frames; the limit of 240 turns one that never comes into a
    // failure instead of an endless loop.
    void RunUntilScene(const std::string& name) {
        for (int frame = 0; frame < 240 && runtime.activeSceneName() != name; ++frame) {
            runtime.Step();
        }
        ASSERT_EQ(runtime.activeSceneName(), name);
    }

    testing_support::GameRuntime game{"brakvale-menus"};
    engine::Runtime& runtime = game.runtime();
};

TEST_F(MenuScenesTest, TheEditListShowsOwnedCharactersAndColoursWrapBothWays) {
    ASSERT_TRUE(runtime.LoadNow("Edit"));
    SaveStore::Save(SaveKey::WithId(SaveKey::HaveChara, 5), true);
    SaveStore::Save(SaveKey::PlayerChara, 5);
    // Loaded again because the saves were written after the first load, and the list and the
    // selection must come from them.
    ASSERT_TRUE(runtime.LoadNow("Edit"));
    runtime.Step();
    for (int id = 0; id < 7; ++id) {
        // Ownership is read from the save, so characters owned from the start are expected in the
        // list along with number 5.
        const bool owned = SaveStore::LoadBool(SaveKey::WithId(SaveKey::HaveChara, id));
        EXPECT_EQ(GameObject::Find("CharaBtn_" + std::to_string(id)) != nullptr, owned) << id;
    }
    auto* manager = engine::FindObjectOfType<game::EditManager>();
    ASSERT_TRUE(manager->selectedItemBtn);
    EXPECT_EQ(manager->selectedItemBtn->id, 5) << "the saved character starts selected";

    Press("CateColorBtn");
    ASSERT_NE(manager->charaAppear, nullptr);
    const int count = manager->charaAppear->materialCount();
    ASSERT_GT(count, 1);
    const std::string n = std::to_string(count);
    // Materials count from 0 and the label from 1. With 4 colours, index 3 reads "4/4", R goes to
    // index 0 and "1/4", and L returns to index 3.
    SaveStore::Save(SaveKey::PlayerMat, count - 1);
    manager->SetMat(count - 1);
    EXPECT_EQ(TextOf("ColorIndexTxt"), n + "/" + n);
    Press("ColorRBtn");
    EXPECT_EQ(TextOf("ColorIndexTxt"), "1/" + n) << "R on the last colour wraps to the first";
    EXPECT_EQ(SaveStore::LoadInt(SaveKey::PlayerMat), 0);
    Press("ColorLBtn");
    EXPECT_EQ(TextOf("ColorIndexTxt"), n + "/" + n) << "L on the first colour wraps to the last";
    EXPECT_EQ(SaveStore::LoadInt(SaveKey::PlayerMat), count - 1);

    ASSERT_TRUE(runtime.LoadNow("Edit"));
    runtime.Step();
    // The category is static, which is how it outlives the scene load.
    EXPECT_EQ(manager->transState, game::EditManager::State::Color)
        << "the screen opens on the last category";
    EXPECT_NE(GameObject::Find("ColorIndexTxt"), nullptr);
    // Put back by hand, as a static value would otherwise open the edit scene on colours in later
    // tests.
    game::EditManager::transState = game::EditManager::State::Chara;
}

TEST_F(MenuScenesTest, LeavingTheEditScreenHandsThresholdFourAndHomeCountsIt) {
    auto ads = testing_support::ScriptedAds::Install(true, false);
    ASSERT_TRUE(runtime.LoadNow("Edit"));
    runtime.Step();
    EXPECT_TRUE(ads.primary->bannerShown) << "the edit scene shows the banner";
    Press("BackBtn");
    // Read straight after the press, since Home sets the value back to 0 once it has used it.
    EXPECT_EQ(game::AdManager::thresFromPreScene, game::AdManager::DEFAULT_THRESHOLD);
    RunUntilScene("Home");
    runtime.Step();
    EXPECT_EQ(ads.primary->interstitialsShown, 1) << "3 points at program start + 1 reach 4";
    EXPECT_EQ(game::AdManager::thresFromPreScene, 0);
    EXPECT_EQ(game::AdManager::interPointCount, 0);
}

TEST(RateOffer, OfferedAfterMissionThreeOrFourOnEveryThirdEntryUntilAnswered) {
    testing_support::GameRuntime game{"brakvale-rate"};
    engine::Runtime& runtime = game.runtime();
    runtime.BeginBuild();
    GameObject& dialogObject = GameObject::Create("RateDialog");
    auto& dialog = dialogObject.AddComponent<game::RateDialog>();
    auto& offer = GameObject::Create("ShowRateDialog").AddComponent<game::ShowRateDialog>();
    offer.rateDialog = dialog;
    dialogObject.SetActive(false);
    runtime.EndBuild();

    engine::PlayerPrefs::SetInt("RATE_COUNT", 2);  // the first start's value
    // The dialog is closed before each call, so an "x" means that this very call opened it.
    auto entries = [&](int n) {
        std::string opened;
        for (int i = 0; i < n; ++i) {
            dialogObject.SetActive(false);
            offer.Show();
            opened += dialogObject.activeSelf() ? "x" : ".";
        }
        return opened;
    };
    EXPECT_EQ(entries(4), "....") << "no offer before mission 3 or 4";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RATE_COUNT"), 2) << "uncounted";
    // Mission 3 stays uncleared, so one of the two missions is enough.
    SaveStore::Save(SaveKey::MissionKey(4, SaveKey::ClearCount), 1);
    // From a stored 2, the first counted entry is already the third, so the dialog opens at
    // entries 1, 4 and 7.
    EXPECT_EQ(entries(7), "x..x..x");
    dialog.NoThanksBtn();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RATE_COUNT"), -1);
    // Six entries span two full rounds of three, so a count that was still running would have
    // opened the dialog.
    EXPECT_EQ(entries(6), "......") << "no thanks ends the offers for good";
}

}  // namespace
