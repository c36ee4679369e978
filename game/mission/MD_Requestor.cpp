/*
 * Loads the requestor's looks and words; only sex is range-checked, body and figure are not.
 */
#include "game/mission/MD_Requestor.h"

namespace game {

void MD_Requestor::Read(const engine::JsonReader& r) {
    r.Field("body", body);
    r.Field("figure", figure);
    r.Field("sex", sex);
    r.Optional("motion", motion);
    r.Field("word", word);
    if (sex < 0 || sex > 3) {
        r.Fail("sex", "expected 0 to 3");
    }
}

}  // namespace game
