#pragma once
// What the game may ask about the machine: platform, system language, device name and model, and
// whether it runs inside development tools. Each value can be set for tests and development; the
// setters win over what the machine reports until ResetForTests().

#include <string>
#include <string_view>

namespace engine {

class Device {
  public:
    enum class Language { English, Japanese, Spanish, Other };

    /// "Linux", "Windows" or "macOS" (the build's platform unless set).
    static std::string platform();
    static void SetPlatform(std::string name);

    /// The override if one is set, else LanguageFromEnvironment().
    static Language systemLanguage();
    static void SetSystemLanguage(Language language);
    static void ClearSystemLanguage();
    /// The first of LANGUAGE, LC_ALL, LC_MESSAGES, LANG that is set and not empty decides; none set
    /// means the C locale, which is English.
    static Language LanguageFromEnvironment();
    /// Parses a locale or language name: "ja_JP.UTF-8", "es", "en-US", "Japanese_Japan.932", a
    /// LANGUAGE list "ja:en" (its first entry). "C" and "POSIX" are English; anything unknown is Other.
    static Language LanguageFromLocale(std::string_view locale);
    static const char* LanguageName(Language language);

    /// The host name, unless set.
    static std::string deviceName();
    static void SetDeviceName(std::string name);
    /// The machine's product name (from the firmware tables) or "PC", unless set.
    static std::string deviceModel();
    static void SetDeviceModel(std::string model);

    /// True when running inside development tools: set here, or the current runtime was made in
    /// development mode (RuntimeDef::development, the executables' --dev).
    static bool isEditor();
    static void SetEditor(bool editor);

    /// Drops every override and cached value.
    static void ResetForTests();
};

}  // namespace engine
