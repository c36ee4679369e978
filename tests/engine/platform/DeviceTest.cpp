// Device queries: language from locale names and the environment, overrides, platform and model.

#include "engine/platform/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

using engine::Device;
using Language = engine::Device::Language;

namespace {

// Checks how Device finds the system language, platform, name and model, and how values set by
// hand replace what it finds. Locale names are first parsed directly, then read from environment
// variables through systemLanguage. Overrides and the environment belong to the whole process, so
// the later tests call ResetForTests before their checks, and LocaleEnvironment puts the locale
// variables back when its test ends.
TEST(Device, LanguageFromLocaleNames) {
    struct Case {
        const char* locale;
        Language language;
    };
    // Case does not matter, and in a colon list the first language named decides. The code must be
    // a whole word: "jav_ID" and "esperanto" begin like known languages but count as Other.
    const Case cases[] = {
        {"ja_JP.UTF-8", Language::Japanese},
        {"ja", Language::Japanese},
        {"JA_jp", Language::Japanese},
        {"Japanese_Japan.932", Language::Japanese},
        {"es_ES.UTF-8", Language::Spanish},
        {"es-419", Language::Spanish},
        {"es_MX@euro", Language::Spanish},
        {"en_US.UTF-8", Language::English},
        {"en", Language::English},
        {"C", Language::English},
        {"C.UTF-8", Language::English},
        {"POSIX", Language::English},
        {"ja:en_US", Language::Japanese},
        {":es:en", Language::Spanish},
        {"fr_FR.UTF-8", Language::Other},
        {"de", Language::Other},
        {"", Language::Other},
        {"jav_ID", Language::Other},
        {"esperanto", Language::Other},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.language) << '"' << c.locale << '"';
    }
}

// Sets the four locale variables for a test and puts the old values back.
class LocaleEnvironment {
  public:
    static constexpr const char* kNames[4] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    LocaleEnvironment() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // Copies the text before unsetenv, which may invalidate the pointer from getenv. An
            // empty optional marks a variable that was not set, so that the destructor removes it
            // again.
            saved_[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
            unsetenv(name);
        }
    }
    ~LocaleEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                // The last argument allows overwriting, which is needed because the test may have
                // set the variable itself.
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }
    // A copy would restore the variables a second time when destroyed, perhaps in the middle of a
    // test.
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;
    void Set(const char* name, const char* value) { setenv(name, value, 1); }

  private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(Device, EnvironmentVariablesAreConsultedInPriorityOrder) {
    LocaleEnvironment env;
    Device::ResetForTests();
    EXPECT_EQ(Device::systemLanguage(), Language::English) << "nothing set is the C locale";
    // The variables are set from the lowest priority to the highest, and none is removed, so each
    // new language shows that the later variable wins over those before it.
    env.Set("LANG", "es_ES.UTF-8");
    EXPECT_EQ(Device::systemLanguage(), Language::Spanish);
    env.Set("LC_MESSAGES", "fr_FR.UTF-8");
    EXPECT_EQ(Device::systemLanguage(), Language::Other);
    env.Set("LC_ALL", "en_GB.UTF-8");
    EXPECT_EQ(Device::systemLanguage(), Language::English);
    env.Set("LANGUAGE", "");
    EXPECT_EQ(Device::systemLanguage(), Language::English) << "an empty variable is skipped";
    env.Set("LANGUAGE", "ja:en");
    EXPECT_EQ(Device::systemLanguage(), Language::Japanese);

    Device::SetSystemLanguage(Language::Spanish);
    EXPECT_EQ(Device::systemLanguage(), Language::Spanish) << "a setting wins over the environment";
    Device::ResetForTests();
    // The reset drops only the setting. LANGUAGE still holds "ja:en", so the answer is Japanese
    // again.
    EXPECT_EQ(Device::systemLanguage(), Language::Japanese);
}

TEST(Device, OverridesWinUntilReset) {
    Device::ResetForTests();
    EXPECT_EQ(Device::platform(), "Linux");
    EXPECT_FALSE(Device::isEditor());
    EXPECT_FALSE(Device::deviceModel().empty());
    EXPECT_FALSE(Device::deviceName().empty());

    Device::SetPlatform("Windows");
    Device::SetEditor(true);
    Device::SetDeviceName("test-box");
    Device::SetDeviceModel("Model X");
    EXPECT_EQ(Device::platform(), "Windows");
    EXPECT_TRUE(Device::isEditor());
    EXPECT_EQ(Device::deviceName(), "test-box");
    EXPECT_EQ(Device::deviceModel(), "Model X");

    Device::ResetForTests();
    EXPECT_EQ(Device::platform(), "Linux");
    EXPECT_FALSE(Device::isEditor());
    // The real name and model depend on the machine, so the test can only check that the overrides
    // are gone.
    EXPECT_NE(Device::deviceName(), "test-box");
    EXPECT_NE(Device::deviceModel(), "Model X");
}

}  // namespace
