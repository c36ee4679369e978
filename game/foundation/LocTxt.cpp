/*
 * Looks up a text by language index, using the first entry when the index is out of range or the
 * translation is empty.
 */
#include "game/foundation/LocTxt.h"

#include "game/foundation/LangNum.h"

namespace game {

const std::string& LocTxt::Get(int langNum) const {
    if (langNum < 0 || langNum >= LangNum::LANGUAGE_COUNT) {
        return word[0];
    }
    const std::string& entry = word[static_cast<std::size_t>(langNum)];
    return entry.empty() ? word[0] : entry;
}

const std::string& LocTxt::Get() const {
    return Get(LangNum::Get());
}

}  // namespace game
