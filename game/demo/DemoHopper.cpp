/*
 * Alternates an object between its rest position and a raised one in an endless coroutine,
 * counting a hop on each return.
 */
#include "game/demo/DemoHopper.h"

#include "engine/core/EventLog.h"
#include "engine/core/Inspector.h"
#include "engine/core/Transform.h"

namespace game {

void DemoHopper::Start() {
    StartCoroutine(Hop());
}

engine::Routine DemoHopper::Hop() {
    // Taken once; both moves are set from it, so no drift builds up.
    const engine::Vector3 rest = transform().localPosition();
    while (true) {
        transform().SetLocalPosition(rest + engine::Vector3::up * height);
        co_await engine::Wait(interval);
        transform().SetLocalPosition(rest);
        ++hops;
        engine::EventLog::Emit("demo_hop", {{"object", gameObject().name}, {"hops", hops}});
        co_await engine::Wait(interval);
    }
}

void DemoHopper::Inspect(engine::Inspector& out) const {
    out.Field("hops", hops);
}

}  // namespace game
