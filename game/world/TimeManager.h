#pragma once
// TimeManager: the city's clock, one per play scene (beside its Sky). The clock is a count of whole
// minutes since midnight, 0 up to 1440 (not included), kept in the preference "TIME" so the time
// of day carries over scene loads and runs of the game. It advances one minute per second of game
// time (so it stands still while the time scale is 0), shows "hh:mm" on the HUD and has the Sky apply
// the phase at start and at each phase change.
//
// Start, in order: apply a pending timeForward (sleeping), read the clock, show it, set the sky and
// the light of its phase at once, start the clock routine.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

namespace game {

class Sky;

class TimeManager : public engine::Behaviour {
  public:
    /// Minutes in a day; the clock wraps to 0 there.
    static constexpr int MINUTES_PER_DAY = 1440;
    /// Seconds of game time per clock minute.
    static constexpr float SECONDS_PER_MINUTE = 1.0f;

    /// Minutes to add when the next play stage starts; 0 = none. Class-wide: it outlives the scene
    /// load that sleeping ends with (reset for each runtime).
    static int timeForward;

    /// The clock as last read or advanced.
    float time = 0.0f;
    /// The HUD clock (set by the scene).
    engine::Ref<engine::Text> timeTxt;
    /// Taken from the same object at start.
    engine::Ref<Sky> sky;

    /// Reads "TIME", adds `amount`, wraps once at MINUTES_PER_DAY, writes the result back and
    /// returns it. Works on the store only.
    static float AddTime(int amount);
    /// Applies a pending timeForward and clears it.
    static void TimeForward();
    /// "hh:mm" of a clock value (whole minutes since midnight).
    static std::string FormatTime(float minutes);
    /// Shows `time` on timeTxt.
    void SetTimeTxt() const;

    void Inspect(engine::Inspector& out) const override;

  protected:
    void Start() override;

  private:
    /// One minute per SECONDS_PER_MINUTE, forever while the stage exists.
    engine::Routine IncreaseTime();
};

}  // namespace game
