#pragma once
// DynamicLocalizer: picks the text for the current language from three given in code.

#include <string>
#include <string_view>

namespace game {

struct DynamicLocalizer {
    /// Index 0 gives `en`; 1 gives `jp`, or `en` when `jp` is empty; 2 gives `es`, or `en` when `es`
    /// is empty. The language index is LangNum::Get().
    static std::string Get(std::string_view en, std::string_view jp, std::string_view es);
    /// The same choice for an explicit language index; any index other than 0, 1, 2 gives "".
    static std::string Pick(int langNum, std::string_view en, std::string_view jp, std::string_view es);
};

}  // namespace game
