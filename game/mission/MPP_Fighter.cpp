/*
 * Fills a fighter placement from its JSON record: the shared placement first, then looks, type and
 * speed, and last the combat parameters found by name.
 */
#include "game/mission/MPP_Fighter.h"

#include "engine/core/Resources.h"

namespace game {

void MPP_Fighter::Read(const engine::JsonReader& r) {
    MPP::Read(r);
    r.Optional("body", body);
    r.Optional("figure", figure);
    r.Optional("sex", sex);
    r.Optional("type", type);
    r.Optional("patrolSpeed", patrolSpeed);
    r.Field("param", paramName);
    if (type < 0 || type > 2) {
        r.Fail("type", "expected 0 (Walker), 1 (Chaser) or 2 (Defender)");
    }
    if (sex < 0 || sex > 3) {
        r.Fail("sex", "expected 0 to 3");
    }
    if (patrolSpeed < 0.0f) {
        r.Fail("patrolSpeed", "must not be negative");
    }
    // The asset is looked up while reading, so a misspelt name is reported against this record:
    // "Act_Pistol" is searched as "ParamEnemy/Act_Pistol".
    param = engine::Resources::Load<ParamEnemy>("ParamEnemy/" + paramName);
    if (!param) {
        r.Fail("param", "no enemy parameters 'ParamEnemy/" + paramName + "'");
    }
}

}  // namespace game
