// Switching the language in the settings menu while playing: the HUD's labels change at once, text
// and font size, and back again when English is chosen.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameSettings.h"
#include "tests/common/GameRuntime.h"
#include "tests/common/UiPress.h"

namespace {

using engine::GameObject;

using testing_support::Press;

const engine::Text& TextOf(const char* name) {
    GameObject* go = GameObject::Find(name);
    EXPECT_NE(go, nullptr) << name << " is not on screen";
    return *go->GetComponent<engine::Text>();
}

TEST(LanguageSwitchScenario, TheSettingsLanguageButtonRelabelsTheHudAtOnce) {
    testing_support::GameRuntime session{"brakvale-language"};
    engine::Runtime& runtime = session.runtime();
    game::GameSettings::SetLanguage(game::GameSettings::Language::English);
    ASSERT_TRUE(runtime.LoadNow("Play"));
    runtime.Step(2);
    const float englishSize = TextOf("JumpBtnLabel").fontSize;
    ASSERT_EQ(TextOf("JumpBtnLabel").text, "JUMP");
    Press("PauseBtn");
    Press("SettingsBtn");
    runtime.Step(1);

    struct Case {
        const char* text;
        float fontSize;  // 0: the English size
    };
    // Each press moves on one language: Japanese, Spanish, the device's (English here), English.
    for (const Case& c :
         {Case{"ジャンプ", 0.0f}, Case{"SALTAR", 26.0f}, Case{"JUMP", 0.0f}, Case{"JUMP", 0.0f}}) {
        Press("LanguageBtn");
        runtime.Step(1);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextOf("JumpBtnLabel").text, c.text);
        EXPECT_EQ(TextOf("JumpBtnLabel").fontSize, c.fontSize == 0.0f ? englishSize : c.fontSize);
    }
}

}  // namespace
