/*
 * Drives the sky and the light from the clock through one table, kPhases. SetSky applies a phase's
 * material, fog and ambient colour and switches the night lights, while SetLight_OnStart sets the
 * intensity outright. OnMinute changes the sky at phase starts and begins a gradual light change
 * LIGHT_FADE_LEAD before them.
 */
#include "game/world/Sky.h"

#include <array>
#include <memory>

#include "engine/core/Inspector.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/world/IlluminationManager.h"

namespace game {

namespace {

/// One phase: where it starts, its sky and its light.
struct Phase {
    int start;
    std::string_view sky;
    float light;
};

/// In clock order; night also covers the minutes before the morning.
constexpr std::array<Phase, 4> kPhases{{
    {Sky::TIME_MORNING, "sky5X2", Sky::LIGHT_MORNING_EVENING},
    {Sky::TIME_DAY, "sky5X3", Sky::LIGHT_DAY},
    {Sky::TIME_EVENING, "sky5X4", Sky::LIGHT_MORNING_EVENING},
    {Sky::TIME_NIGHT, "sky5X5", Sky::LIGHT_NIGHT},
}};

const Phase& PhaseOf(float time) {
    // Starts from the night entry for times before the morning. The loop then keeps the last phase
    // already begun, so the table must stay in ascending order of start.
    const Phase* current = &kPhases.back();
    for (const Phase& p : kPhases) {
        if (time >= static_cast<float>(p.start)) {
            current = &p;
        }
    }
    return *current;
}

bool IsPhaseStart(float time, const Phase& p) {
    // The comparison is exact, so the caller has to pass whole values and must not skip a phase's
    // start.
    return time == static_cast<float>(p.start);
}

}  // namespace

std::string_view Sky::SkyMatNameOf(float time) {
    return PhaseOf(time).sky;
}

float Sky::LightOf(float time) {
    return PhaseOf(time).light;
}

void Sky::SetSky(float time) {
    skyMatName = SkyMatNameOf(time);
    // Only the morning and night skies switch the lamps; day and evening leave them as they were.
    if (skyMatName == kPhases[0].sky) {
        illuminationManager->Off();
    } else if (skyMatName == kPhases[3].sky) {
        illuminationManager->On();
    }
    const std::string path = std::string(SKY_FOLDER) + skyMatName;
    auto material = engine::Resources::Load<engine::Material>(path);
    if (!material) {
        engine::Log::Error("Sky: no sky material '", path, "': ", engine::Resources::LastError());
        return;
    }
    engine::RenderSettings::skybox = material;
    engine::RenderSettings::fogColor = material->skyHorizon;
    engine::RenderSettings::ambientLight = (material->skyHorizon * AMBIENT_FROM_HORIZON).WithAlpha(1.0f);
}

void Sky::SetLight_OnStart(float time) {
    light->intensity = LightOf(time);
}

void Sky::SetLight_Change(float time) {
    for (std::size_t i = 0; i < kPhases.size(); ++i) {
        const Phase& next = kPhases[i];
        if (IsPhaseStart(time, next)) {
            // Lands exactly on the target whatever the fade left over, which also ends a fade
            // still running towards it.
            light->intensity = next.light;
            return;
        }
        if (time == static_cast<float>(next.start - LIGHT_FADE_LEAD)) {
            // Adding size - 1 steps back one entry with wrap-around: for the morning, i = 0 gives
            // (0 + 3) % 4 = 3, the night light. The fade's direction comes from comparing these
            // two table values.
            const float before = kPhases[(i + kPhases.size() - 1) % kPhases.size()].light;
            StartCoroutine(next.light > before ? SerialLightChange_Up(next.light)
                                               : SerialLightChange_Down(next.light));
            return;
        }
    }
}

void Sky::OnMinute(float time) {
    for (const Phase& p : kPhases) {
        if (IsPhaseStart(time, p)) {
            SetSky(time);
        }
    }
    SetLight_Change(time);
}

engine::Routine Sky::SerialLightChange_Up(float target) {
    // The light is checked again after each frame, since it may be gone when the routine resumes.
    // The last step can pass the target slightly.
    while (light && light->intensity < target) {
        light->intensity += Speed_SerialLightChange * engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
}

engine::Routine Sky::SerialLightChange_Down(float target) {
    while (light && light->intensity > target) {
        light->intensity -= Speed_SerialLightChange * engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
}

void Sky::Inspect(engine::Inspector& out) const {
    out.Field("skyMatName", skyMatName);
    if (light) {
        out.Field("lightIntensity", light->intensity);
    }
}

}  // namespace game
