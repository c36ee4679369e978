// A new player's walk through the play screen's menus, read from the outside: press the named buttons
// and read the labels a player sees.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/AttackedData.h"
#include "game/foundation/GameSettings.h"
#include "game/foundation/SaveKey.h"
#include "game/player/PlayerStatus.h"
#include "tests/common/GameRuntime.h"
#include "tests/common/UiPress.h"

namespace {

using engine::GameObject;

using testing_support::Press;

std::string TextOf(const char* name) {
    GameObject* go = GameObject::Find(name);
    EXPECT_NE(go, nullptr) << name << " is not on screen";
    return go ? go->GetComponent<engine::Text>()->text : std::string();
}

// The mission button on the HUD and the mission list and briefing it opens follow a language chosen in
// the settings while playing, as the rest of the HUD does.
TEST(NewPlayerWalkScenario, TheMissionScreensFollowALanguageChosenWhilePlaying) {
    testing_support::GameRuntime session{"brakvale-walk-language"};
    engine::Runtime& runtime = session.runtime();
    game::GameSettings::SetLanguage(game::GameSettings::Language::English);
    // The language is a setting of the process: English again for whatever runs next.
    struct EnglishAfterwards {
        ~EnglishAfterwards() { game::GameSettings::SetLanguage(game::GameSettings::Language::English); }
    } englishAfterwards;
    ASSERT_TRUE(runtime.LoadNow("Play"));
    runtime.Step(2);
    ASSERT_EQ(TextOf("MissionBtnLabel"), "MISSIONS");

    struct Case {
        const char* language;
        const char* missionBtn;
        const char* listTitle;
        const char* listClose;
        const char* start;
        const char* reward;
    };
    // Each press of the language button moves on one language: Japanese, then Spanish.
    for (const Case& c : {Case{"ja", "ミッション", "ミッション", "閉じる", "開始", "報酬"},
                          Case{"es", "MISIONES", "MISIONES", "Cerrar", "Empezar", "Recompensa"}}) {
        SCOPED_TRACE(c.language);
        Press("PauseBtn");
        Press("SettingsBtn");
        Press("LanguageBtn");
        Press("SettingsCloseBtn");
        Press("PauseCloseBtn");
        runtime.Step(1);
        EXPECT_EQ(TextOf("MissionBtnLabel"), c.missionBtn);

        Press("MissionBtn");
        runtime.Step(1);
        EXPECT_EQ(TextOf("MissionListTitle"), c.listTitle);
        EXPECT_EQ(TextOf("MissionListCloseBtnLabel"), c.listClose);
        Press("MissionItem_0");
        runtime.Step(1);
        EXPECT_EQ(TextOf("StartBtnLabel"), c.start);
        EXPECT_EQ(TextOf("RewardLabel"), c.reward);
        Press("ReturnBtn");
        runtime.Step(1);
        Press("MissionListCloseBtn");
        runtime.Step(1);
    }
}

// Opening the weapon list is quiet: it says nothing about bombs the player never placed.
TEST(NewPlayerWalkScenario, OpeningTheWeaponListShowsNoToast) {
    testing_support::GameRuntime session{"brakvale-walk-weapons"};
    engine::Runtime& runtime = session.runtime();
    ASSERT_TRUE(runtime.LoadNow("Play"));
    runtime.Step(2);
    Press("WeaponSelectBtn");
    runtime.Step(2);
    ASSERT_NE(GameObject::Find("WeaponSelectItem_1"), nullptr) << "the list shows the pistol";
    for (const auto& toast : runtime.eventLog().Find("toast")) {
        ADD_FAILURE() << "toast: " << toast.fields.value("text", "");
    }
    Press("WeaponSelectCloseBtn");
}

// Dying outside a mission takes the medical fee at once, and the money behind the game-over dialog
// says so before Continue is pressed.
TEST(NewPlayerWalkScenario, TheMoneyBehindTheGameOverDialogShowsTheFeeTaken) {
    testing_support::GameRuntime session{"brakvale-walk-fee"};
    engine::Runtime& runtime = session.runtime();
    engine::PlayerPrefs::SetInt(game::SaveKey::Money, 15);
    ASSERT_TRUE(runtime.LoadNow("Play"));
    runtime.Step(2);
    ASSERT_EQ(TextOf("MoneyTxt"), "15");
    GameObject& player = *GameObject::FindGameObjectsWithTag("Player").front();
    player.GetComponent<game::PlayerStatus>()->Attacked(
        game::AttackedData(game::Damager::Source::NPC, 1000.0f));
    runtime.Advance(1.6f);
    ASSERT_NE(GameObject::Find("ContinueBtn"), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::SaveKey::Money), 0);
    EXPECT_EQ(TextOf("MoneyTxt"), "0");
}

}  // namespace
