/*
 * Reads the development language index and reports a value outside 0 to 2 as a failure, because
 * LangNum::Get returns it unchecked.
 */
#include "game/foundation/DataInResource.h"

#include "game/foundation/LangNum.h"

namespace game {

void DataInResource::Read(const engine::JsonReader& r) {
    r.Field("langNumInEditor", langNumInEditor);
    if (langNumInEditor < 0 || langNumInEditor >= LangNum::LANGUAGE_COUNT) {
        r.Fail("langNumInEditor", "expected a language index: 0 English, 1 Japanese or 2 Spanish");
    }
}

}  // namespace game
