// Language index from the device (or the development override), and the fallbacks to English.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "game/foundation/DynamicLocalizer.h"
#include "game/foundation/LangNum.h"
#include "game/foundation/LocTxt.h"
#include "game/foundation/StaticLocalizer.h"
#include "tests/common/LoggedErrors.h"
#include "tests/common/TempDir.h"

using engine::Device;
using game::DynamicLocalizer;
using game::LangNum;
using Language = engine::Device::Language;

namespace {

// Checks how a language index is chosen from the simulated device or from an override asset, and
// how text lookups and scene labels use that index. Each test sets the device language first and
// then asks for a text or builds a label. The device settings are global, so they are reset after
// each test. Changing the override asset means building a new runtime over a temporary folder.
struct LocalizationTest : ::testing::Test {
    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
    ~LocalizationTest() override { Device::ResetForTests(); }

    // A runtime whose assets folder holds only the given DataInResource text.
    testing_support::TempDir assets{"brakvale-loc-assets"};
    void UseDevelopmentAsset(const char* json) {
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before the new runtime can read it.
        std::ofstream(assets.path() / "DataInResource.json") << json;
        // The old runtime is destroyed first. Assigning the new one directly would build it while
        // the old one was still alive.
        runtime.reset();
        engine::RuntimeDef def = engine::DefaultRuntimeDef();
        def.assetsDir = assets.path();
        runtime = std::make_unique<engine::Runtime>(def);
    }
};

TEST_F(LocalizationTest, SystemLanguagePicksTheIndexWithEnglishForEverythingElse) {
    // The indices are 0 for English, 1 for Japanese and 2 for Spanish. Other shares 0 with English
    // and has no index of its own.
    const std::pair<Language, int> cases[] = {
        {Language::English, 0}, {Language::Japanese, 1}, {Language::Spanish, 2}, {Language::Other, 0}};
    for (auto [language, index] : cases) {
        Device::SetSystemLanguage(language);
        EXPECT_EQ(LangNum::Get(), index) << Device::LanguageName(language);
    }
    // A French locale reaches the game as Other, so English everywhere.
    Device::SetSystemLanguage(Device::LanguageFromLocale("fr_FR.UTF-8"));
    EXPECT_EQ(DynamicLocalizer::Get("Pistol", "ピストル", "Pistola"), "Pistol");
}

// The same call gives different texts once the device changes, so the language must not be
// remembered from the first lookup.
TEST_F(LocalizationTest, EachCallFollowsTheCurrentSystemLanguage) {
    Device::SetSystemLanguage(Language::Spanish);
    EXPECT_EQ(DynamicLocalizer::Get("Shotgun", "ショットガン", "Escopeta"), "Escopeta");
    Device::SetSystemLanguage(Language::Japanese);
    EXPECT_EQ(DynamicLocalizer::Get("Shotgun", "ショットガン", "Escopeta"), "ショットガン");
}

TEST_F(LocalizationTest, EmptyTranslationsFallBackToEnglishAndUnknownIndicesGiveNothing) {
    struct Case {
        int lang;
        const char* jp;
        const char* es;
        const char* expected;
    };
    // A known index with an empty text gives English, as in {1, "", "España"}. An index outside 0
    // to 2 gives an empty string even though English is there, so the two failures stay apart.
    const Case cases[] = {
        {0, "日本", "España", "en"}, {1, "日本", "España", "日本"}, {2, "日本", "España", "España"},
        {1, "", "España", "en"},     {2, "日本", "", "en"},         {0, "", "", "en"},
        {3, "日本", "España", ""},   {-1, "日本", "España", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DynamicLocalizer::Pick(c.lang, "en", c.jp, c.es), c.expected)
            << c.lang << " " << c.jp << c.es;
    }
    // An empty English text stays empty: there is nothing further to fall back to.
    EXPECT_EQ(DynamicLocalizer::Pick(1, "", "", "x"), "");
}

TEST_F(LocalizationTest, LocTxtReadsItsEntryOrTheEnglishOne) {
    game::LocTxt line;
    // Entries follow the index order: English, Japanese, Spanish. The Japanese one is empty, so
    // index 1 reads "Hello", and so does the call without an argument on a Japanese device.
    line.word = {"Hello", "", "Hola"};
    EXPECT_EQ(line.Get(0), "Hello");
    EXPECT_EQ(line.Get(1), "Hello");
    EXPECT_EQ(line.Get(2), "Hola");
    Device::SetSystemLanguage(Language::Japanese);
    EXPECT_EQ(line.Get(), "Hello");
    EXPECT_TRUE(game::LocTxt{}.Get(2).empty());  // created with three empty entries
}

// The asset is in place from the start and only the editor switch changes, so the first check
// shows that the override is ignored outside development tools and the second that it then beats
// the device.
TEST_F(LocalizationTest, DevelopmentToolsUseTheOverrideAsset) {
    UseDevelopmentAsset(R"({"langNumInEditor": 2})");
    Device::SetSystemLanguage(Language::Japanese);
    EXPECT_EQ(LangNum::Get(), 1);  // not in development tools: the device decides
    Device::SetEditor(true);
    EXPECT_EQ(LangNum::Get(), 2);
    EXPECT_EQ(DynamicLocalizer::Get("Grenade", "手榴弾", "Granada"), "Granada");
}

TEST_F(LocalizationTest, ShippedOverrideAssetLoadsAsEnglish) {
    Device::SetEditor(true);
    // Spanish would give 2 if the device decided, so a result of 0 shows that the override from
    // the default assets was the one used.
    Device::SetSystemLanguage(Language::Spanish);
    EXPECT_EQ(LangNum::Get(), 0);
}

TEST_F(LocalizationTest, ABadOverrideFallsBackToTheDeviceLanguage) {
    // Two numbers just outside the valid range, a value of the wrong type, a missing key and text
    // that is not JSON. All must give the device's Spanish index and not English.
    const char* bad[] = {R"({"langNumInEditor": 3})", R"({"langNumInEditor": -1})",
                         R"({"langNumInEditor": "ja"})", R"({})", "not json"};
    for (const char* text : bad) {
        // Set up before the asset is loaded so that it is there when the error is logged, and made
        // anew on each pass so that every bad text has to be reported by itself.
        testing_support::ExpectLoggedError refused("DataInResource.json");
        UseDevelopmentAsset(text);
        Device::SetEditor(true);
        Device::SetSystemLanguage(Language::Spanish);
        EXPECT_EQ(LangNum::Get(), 2) << text;
    }
}

}  // namespace

namespace {

// An empty text or a size of 0 means not given. The last two members are what the label must show
// afterwards.
struct LabelCase {
    Language device;
    const char* jpTxt;
    int jpFontSize;
    const char* esTxt;
    int esFontSize;
    const char* text;
    float fontSize;
};

TEST_F(LocalizationTest, SceneLabelsTakeOnlyTheTextAndSizeThatAreGiven) {
    // Text and size fall back separately: Japanese with no text but size 24 keeps "Start" at 24,
    // and Japanese with a text but size 0 takes the text at the original 32.
    const LabelCase cases[] = {
        {Language::English, "スタート", 24, "Empezar", 20, "Start", 32.0f},
        {Language::Other, "スタート", 24, "Empezar", 20, "Start", 32.0f},
        {Language::Japanese, "スタート", 24, "Empezar", 20, "スタート", 24.0f},
        {Language::Japanese, "", 24, "Empezar", 20, "Start", 24.0f},  // size only
        {Language::Japanese, "スタート", 0, "", 0, "スタート", 32.0f},
        {Language::Spanish, "スタート", 24, "Empezar", 20, "Empezar", 20.0f},
        {Language::Spanish, "スタート", 24, "", 0, "Start", 32.0f},
    };
    for (const LabelCase& c : cases) {
        Device::SetSystemLanguage(c.device);
        auto& label = engine::GameObject::Create("StartLabel");
        // The fields are filled in between BeginBuild and EndBuild, so the localizer has them all
        // when it acts. The results are read straight after EndBuild, with no frame stepped.
        runtime->BeginBuild();
        auto& text = label.AddComponent<engine::Text>();
        text.text = "Start";
        text.fontSize = 32.0f;
        auto& localizer = label.AddComponent<game::StaticLocalizer>();
        localizer.jpTxt = c.jpTxt;
        localizer.jpFontSize = c.jpFontSize;
        localizer.esTxt = c.esTxt;
        localizer.esFontSize = c.esFontSize;
        runtime->EndBuild();
        SCOPED_TRACE(std::string(Device::LanguageName(c.device)) + " " + c.jpTxt + " " + c.esTxt);
        EXPECT_EQ(text.text, c.text);
        EXPECT_EQ(text.fontSize, c.fontSize);
        // The test never assigns txt, so the localizer must have found the Text component on its
        // own object.
        EXPECT_EQ(localizer.txt, &text);
    }
}

}  // namespace
