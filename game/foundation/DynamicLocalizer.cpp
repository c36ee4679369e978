/*
 * Picks one of three texts by language index and copies it into a new string, so the result does
 * not depend on the caller's buffers.
 */
#include "game/foundation/DynamicLocalizer.h"

#include "game/foundation/LangNum.h"

namespace game {

std::string DynamicLocalizer::Get(std::string_view en, std::string_view jp, std::string_view es) {
    return Pick(LangNum::Get(), en, jp, es);
}

std::string DynamicLocalizer::Pick(int langNum, std::string_view en, std::string_view jp,
                                   std::string_view es) {
    switch (langNum) {
        case LangNum::English:
            return std::string(en);
        case LangNum::Japanese:
            // An empty translation falls back to English: Pick(1, "Yes", "", "Si") gives "Yes".
            return std::string(jp.empty() ? en : jp);
        case LangNum::Spanish:
            return std::string(es.empty() ? en : es);
        default:
            return {};
    }
}

}  // namespace game
