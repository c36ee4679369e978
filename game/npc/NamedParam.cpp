/*
 * Loads a named figure's data and answers its texts in the language LangNum reports at each call.
 */
#include "game/npc/NamedParam.h"

#include "game/foundation/LangNum.h"

namespace game {

std::string NamedParam::GetName() const {
    return LangNum::Get() == LangNum::Japanese ? names[1] : names[0];
}

std::string NamedParam::GetSerif(int index) const {
    // A negative index becomes a huge unsigned value, so `at` throws for it just as for one past
    // the end.
    return serifs.at(static_cast<std::size_t>(index)).Get(LangNum::Get());
}

std::string NamedParam::GetSerif_General() const {
    return serif_general.Get(LangNum::Get());
}

void NamedParam::Read(const engine::JsonReader& r) {
    r.Field("names", names);
    r.Field("body", body);
    r.Field("figure", figure);
    r.Field("mat", mat);
    r.Optional("motion", motion);
    r.Field("serifs", serifs);
    r.Field("serif_general", serif_general);
    if (names[0].empty() || names[1].empty()) {
        r.Fail("names", "both names must be given");
    }
    if (serifs.empty()) {
        r.Fail("serifs", "expected at least one line");
    }
    // Only `body` has a lower limit; `figure` and `mat` may be -1.
    if (body < 0) {
        r.Fail("body", "expected a body index of 0 or more");
    }
}

}  // namespace game
