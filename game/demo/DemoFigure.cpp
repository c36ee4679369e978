/*
 * Turns stick input into movement, facing and the animator's speed each frame, while footsteps
 * come back from the animation as messages that are counted and voiced. References that are not
 * set are skipped.
 */
#include "game/demo/DemoFigure.h"

#include "engine/audio/SynthRecipes.h"
#include "engine/core/EventLog.h"
#include "engine/core/Inspector.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace game {

using engine::Vector3;

void DemoFigure::Awake() {
    OnMessage("Step", [this](std::string_view kind) {
        ++steps;
        if (voice) {
            voice->PlayOneShot(engine::SynthRecipes::Get(kind == "run" ? "step_run" : "step_walk"), 0.5f);
        }
    });
}

void DemoFigure::Punch() {
    if (animator) {
        animator->SetTrigger("Punch");
    }
    engine::EventLog::Emit("demo_punch", {{"object", gameObject().name}});
}

void DemoFigure::Update() {
    const engine::Vector2 stick = moveStick ? moveStick->Direction() : engine::Vector2{};
    // Capped at 1 so that a diagonal push is no faster than a straight one.
    const float deflection = engine::Mathf::Min(1.0f, stick.magnitude());
    // Below this dead zone the figure holds still. `dir` has unit length, so speed depends on
    // deflection alone: half deflection gives 1.5 m/s by default.
    if (deflection > 0.05f) {
        const Vector3 dir = Vector3(stick.x, 0.0f, stick.y).normalized();
        transform().SetPosition(transform().position() +
                                dir * (moveSpeed * deflection * engine::Time::deltaTime));
        const auto facing = engine::Quaternion::LookRotation(dir);
        transform().SetRotation(engine::Quaternion::RotateTowards(transform().rotation(), facing,
                                                                  turnSpeed * engine::Time::deltaTime));
    }
    const float idleSpeed = speedSlider ? speedSlider->value() : 0.0f;
    if (animator) {
        // Uses the same threshold as the movement, so the slider takes over exactly when walking
        // stops.
        animator->SetFloat("Speed", deflection > 0.05f ? deflection : idleSpeed);
    }
}

void DemoFigure::Inspect(engine::Inspector& out) const {
    out.Field("steps", steps);
}

}  // namespace game
