/*
 * Schedules its own removal in Awake, reading dur at that moment, so a later change to dur doesn't
 * move the end.
 */
#include "game/ui/Toast.h"

#include "engine/core/Inspector.h"
#include "engine/core/Runtime.h"

namespace game {

void Toast::Awake() {
    engine::Destroy(gameObject(), dur);
}

void Toast::Initiate(const std::string& text) {
    if (toastTxt) {
        toastTxt->text = text;
    }
}

void Toast::Inspect(engine::Inspector& out) const {
    out.Field("dur", dur);
    out.Field("text", toastTxt ? toastTxt->text : std::string());
}

}  // namespace game
