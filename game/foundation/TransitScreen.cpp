/*
 * Steps the alpha kept in `a` once per frame and pushes the whole colour to the image, so after
 * set-up the fields decide the colour and anything else written to it is overwritten. Without an
 * image the fade still runs, from the default colour, and still ends in removal.
 */
#include "game/foundation/TransitScreen.h"

#include "engine/core/Inspector.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace game {

void TransitScreen::Awake() {
    image = GetComponent<engine::Image>();
    if (!image) {
        return;
    }
    const engine::Color c = image->color;
    r = c.r;
    g = c.g;
    b = c.b;
    a = c.a;
}

void TransitScreen::Update() {
    if (dir == 0) {
        a -= speed * engine::Time::deltaTime;
        // An object already queued for destruction is not queued again. At speed 1 a full cover
        // gets here after about one second.
        if (a <= 0.0f && !gameObject().destroyQueued()) {
            engine::Destroy(gameObject());
        }
    } else if (dir == 1) {
        // Capped at 1 so a step past full cover still settles.
        if (!engine::Mathf::Approximately(a, 1.0f)) {
            a = engine::Mathf::Min(1.0f, a + speed * engine::Time::deltaTime);
        }
    }
    if (image) {
        image->color = engine::Color(r, g, b, a);
    }
}

void TransitScreen::Inspect(engine::Inspector& out) const {
    out.Field("dir", dir);
    out.Field("a", a);
}

}  // namespace game
