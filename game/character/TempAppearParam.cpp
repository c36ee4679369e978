/*
 * Holds a single pending appearance in static fields, which Set fills and a registered reset
 * callback returns to zeros.
 */
#include "game/character/TempAppearParam.h"

#include "engine/core/StaticReset.h"

namespace game {

bool TempAppearParam::haveData = false;
int TempAppearParam::body = 0;
int TempAppearParam::sex = 0;
int TempAppearParam::figure = 0;
int TempAppearParam::mat = 0;

namespace {
const engine::StaticReset resetTempAppearParam([] {
    TempAppearParam::haveData = false;
    TempAppearParam::body = 0;
    TempAppearParam::sex = 0;
    TempAppearParam::figure = 0;
    TempAppearParam::mat = 0;
});
}  // namespace

void TempAppearParam::Set(int bodyIndex, int figureIndex, int sexValue, int matIndex) {
    body = bodyIndex;
    figure = figureIndex;
    sex = sexValue;
    mat = matIndex;
    // There is one slot, not a queue: a second Set before the data is taken replaces the first.
    haveData = true;
}

}  // namespace game
