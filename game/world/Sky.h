#pragma once
// Sky: applies the time of day's phase to the scene, beside the TimeManager: the sky material
// ("Skybox/" + skyMatName, whose horizon colour also tints the fog and the ambient light), the
// main light's intensity and, on entering morning or night, the night lights.
//
// Phases by the clock value t (minutes since midnight):
//   morning  TIME_MORNING <= t < TIME_DAY      "sky5X2"  LIGHT_MORNING_EVENING  night lights off
//   day      TIME_DAY <= t < TIME_EVENING      "sky5X3"  LIGHT_DAY
//   evening  TIME_EVENING <= t < TIME_NIGHT    "sky5X4"  LIGHT_MORNING_EVENING
//   night    t < TIME_MORNING or t >= TIME_NIGHT "sky5X5" LIGHT_NIGHT           night lights on
// In the LIGHT_FADE_LEAD minutes before each phase change the light fades toward the next phase's
// intensity at Speed_SerialLightChange per second, and the exact value is set at the change.

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Light;
}

namespace game {

class IlluminationManager;

class Sky : public engine::Behaviour {
  public:
    /// Phase starts, minutes since midnight.
    static constexpr int TIME_MORNING = 240;
    static constexpr int TIME_DAY = 360;
    static constexpr int TIME_EVENING = 1020;
    static constexpr int TIME_NIGHT = 1080;
    /// Main light intensities.
    static constexpr float LIGHT_MORNING_EVENING = 0.6f;
    static constexpr float LIGHT_DAY = 1.0f;
    static constexpr float LIGHT_NIGHT = 0.2f;
    /// Intensity change per second of a fade.
    static constexpr float Speed_SerialLightChange = 0.1f;
    /// Minutes before a phase change at which its light fade starts.
    static constexpr int LIGHT_FADE_LEAD = 4;
    /// The ambient light is the sky's horizon colour times this.
    static constexpr float AMBIENT_FROM_HORIZON = 0.8f;
    /// Folder of the sky materials.
    static constexpr std::string_view SKY_FOLDER = "Skybox/";

    /// The scene's main (sun) light and the night lights' switch (set by the scene; required).
    engine::Ref<engine::Light> light;
    engine::Ref<IlluminationManager> illuminationManager;
    /// Name of the sky material in force.
    std::string skyMatName;

    /// The phase's sky material name of `time` ("sky5X2" .. "sky5X5").
    static std::string_view SkyMatNameOf(float time);
    /// The phase's main light intensity of `time`.
    static float LightOf(float time);

    /// Applies the sky material of `time`'s phase; entering morning also switches the night lights
    /// off, entering night switches them on. A missing material is logged; the sky stays as it was.
    void SetSky(float time);
    /// Sets the main light of `time`'s phase at once.
    void SetLight_OnStart(float time);
    /// The per-minute light rule: a fade LIGHT_FADE_LEAD minutes before a phase change, the exact
    /// value at the change, nothing otherwise.
    void SetLight_Change(float time);
    /// The clock's minute: the sky at a phase change, then SetLight_Change.
    void OnMinute(float time);

    void Inspect(engine::Inspector& out) const override;

  private:
    /// One step per frame toward `target` until reached (up: while below; down: while above).
    engine::Routine SerialLightChange_Up(float target);
    engine::Routine SerialLightChange_Down(float target);
};

}  // namespace game
