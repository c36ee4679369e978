/*
 * Answers questions about the machine from one process-wide state of optional overrides. A getter
 * returns the override when there is one; otherwise it works the value out from the build target,
 * the environment, the host name or a firmware file. For the language, the first usable
 * environment variable goes through the locale parser, which cuts out the language part and looks
 * it up in a table.
 */
#include "engine/platform/Device.h"

#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <utility>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

// An empty optional means "not overridden", so an override that is itself an empty string still
// counts as set. The model field also serves as the cache for the value read from the firmware
// file.
struct DeviceState {
    std::optional<std::string> platform;
    std::optional<Device::Language> language;
    std::optional<std::string> name;
    std::optional<std::string> model;
    bool editor = false;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

const char* BuildPlatform() {
#if defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return "macOS";
#else
    return "Linux";
#endif
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF, and a plain char may be negative for bytes from 0x80 up.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string Trim(std::string text) {
    const auto notSpace = [](unsigned char c) { return std::isspace(c) == 0; };
    // Trailing space goes first; a text of nothing but spaces is emptied here, so the scan below
    // stops at once and the result is empty.
    while (!text.empty() && !notSpace(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    std::size_t start = 0;
    while (start < text.size() && !notSpace(static_cast<unsigned char>(text[start]))) {
        ++start;
    }
    return text.substr(start);
}

std::string ReadProductName() {
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string line;
    // Where the file cannot be opened, the line stays empty and the result is "PC", the same as
    // for a blank first line.
    if (in) {
        std::getline(in, line);
    }
    line = Trim(line);
    return line.empty() ? "PC" : line;
}

std::string ReadHostName() {
    std::array<char, 256> buffer{};
    // The buffer is zeroed and its last byte is kept out of the call, so even a name cut at 255
    // characters ends in a null.
    if (gethostname(buffer.data(), buffer.size() - 1) != 0) {
        return "unknown";
    }
    return buffer.data();
}

}  // namespace

std::string Device::platform() {
    return State().platform.value_or(BuildPlatform());
}
void Device::SetPlatform(std::string name) {
    State().platform = std::move(name);
}

Device::Language Device::systemLanguage() {
    const DeviceState& s = State();
    return s.language ? *s.language : LanguageFromEnvironment();
}

void Device::SetSystemLanguage(Language language) {
    State().language = language;
}
void Device::ClearSystemLanguage() {
    State().language.reset();
}

Device::Language Device::LanguageFromEnvironment() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to an empty string is passed over like an unset one: with LANGUAGE empty,
        // LC_ALL and LC_MESSAGES unset and LANG "ja_JP.UTF-8", LANG decides.
        if (value != nullptr && value[0] != '\0') {
            return LanguageFromLocale(value);
        }
    }
    return Language::English;
}

Device::Language Device::LanguageFromLocale(std::string_view locale) {
    // The language is what comes before the territory, codeset or modifier; a list uses its first
    // non-empty entry.
    while (!locale.empty() && locale.front() == ':') {
        locale.remove_prefix(1);
    }
    // "ja_JP.UTF-8" is cut at index 2, giving "ja". Without a separator the cut is npos and substr
    // keeps the whole text, so "Japanese" is looked up as "japanese". An empty text matches no
    // entry and ends as Other.
    const std::size_t cut = locale.find_first_of(":_.@-");
    const std::string code = Lower(locale.substr(0, cut));
    struct Entry {
        const char* name;
        Language language;
    };
    static constexpr Entry table[] = {
        {"en", Language::English},    {"english", Language::English}, {"c", Language::English},
        {"posix", Language::English}, {"ja", Language::Japanese},     {"japanese", Language::Japanese},
        {"es", Language::Spanish},    {"spanish", Language::Spanish},
    };
    for (const Entry& entry : table) {
        if (code == entry.name) {
            return entry.language;
        }
    }
    return Language::Other;
}

const char* Device::LanguageName(Language language) {
    switch (language) {
        case Language::English:
            return "English";
        case Language::Japanese:
            return "Japanese";
        case Language::Spanish:
            return "Spanish";
        case Language::Other:
            return "Other";
    }
    return "Other";
}

std::string Device::deviceName() {
    DeviceState& s = State();
    return s.name ? *s.name : ReadHostName();
}

void Device::SetDeviceName(std::string name) {
    State().name = std::move(name);
}

std::string Device::deviceModel() {
    DeviceState& s = State();
    // The file is read on the first call without an override; later calls return the stored value
    // until SetDeviceModel or ResetForTests changes it.
    if (!s.model) {
        s.model = ReadProductName();
    }
    return *s.model;
}

void Device::SetDeviceModel(std::string model) {
    State().model = std::move(model);
}

bool Device::isEditor() {
    if (State().editor) {
        return true;
    }
    // With no current runtime this gives false, so the question may be asked before one is made.
    const Runtime* runtime = Runtime::CurrentOrNull();
    return runtime && runtime->def().development;
}
void Device::SetEditor(bool editor) {
    State().editor = editor;
}

void Device::ResetForTests() {
    State() = DeviceState{};
}

}  // namespace engine
