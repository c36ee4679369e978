/*
 * Keeps the clock in the preferences and treats the time member as a copy for display and for the
 * Sky. Each tick adds a minute to the stored value and copies the result back, so a change made to
 * the store by other code is picked up.
 */
#include "game/world/TimeManager.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Light.h"
#include "engine/ui/Text.h"
#include "game/foundation/SaveKey.h"
#include "game/world/IlluminationManager.h"
#include "game/world/Sky.h"

namespace game {

int TimeManager::timeForward = 0;

namespace {
const engine::StaticReset resetTimeManager([] { TimeManager::timeForward = 0; });
}  // namespace

float TimeManager::AddTime(int amount) {
    float t = engine::PlayerPrefs::GetFloat(SaveKey::Time) + static_cast<float>(amount);
    // One subtraction is enough while amount is at most a day: 1430 plus 30 gives 1460, which
    // wraps to 20.
    if (t >= static_cast<float>(MINUTES_PER_DAY)) {
        t -= static_cast<float>(MINUTES_PER_DAY);
    }
    engine::PlayerPrefs::SetFloat(SaveKey::Time, t);
    return t;
}

void TimeManager::TimeForward() {
    if (timeForward != 0) {
        AddTime(timeForward);
        timeForward = 0;
    }
}

std::string TimeManager::FormatTime(float minutes) {
    const int whole = static_cast<int>(minutes);
    char buffer[8];
    // The remainder by 100 holds the hours to two digits so the text fits the buffer; 485 gives
    // "08:05".
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", (whole / 60) % 100, whole % 60);
    return buffer;
}

void TimeManager::SetTimeTxt() const {
    if (timeTxt) {
        timeTxt->text = FormatTime(time);
    }
}

void TimeManager::Start() {
    sky = GetComponent<Sky>();
    engine::CheckRequired(*this, sky && sky->light && sky->illuminationManager,
                          "a Sky on its object with its main light and illumination manager");
    // Has to precede the read below, so the first sky and light already include the time slept.
    TimeForward();
    time = engine::PlayerPrefs::GetFloat(SaveKey::Time);
    SetTimeTxt();
    sky->SetSky(time);
    sky->SetLight_OnStart(time);
    StartCoroutine(IncreaseTime());
}

engine::Routine TimeManager::IncreaseTime() {
    while (true) {
        co_await engine::Wait(SECONDS_PER_MINUTE);
        time = AddTime(1);
        SetTimeTxt();
        sky->OnMinute(time);
    }
}

void TimeManager::Inspect(engine::Inspector& out) const {
    out.Field("time", time);
    out.Field("timeForward", timeForward);
}

}  // namespace game
