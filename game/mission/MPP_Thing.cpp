/*
 * Reads a thing's placement and resolves its template path at once, so an unknown path is reported
 * against "template".
 */
#include "game/mission/MPP_Thing.h"

#include "engine/core/Resources.h"

namespace game {

void MPP_Thing::Read(const engine::JsonReader& r) {
    MPP::Read(r);
    r.Field("template", templatePath);
    template_ = engine::Resources::Load<engine::Template>(templatePath);
    if (!template_) {
        r.Fail("template", "no object template '" + templatePath + "'");
    }
}

}  // namespace game
