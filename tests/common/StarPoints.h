#pragma once
// The wanted-level points sent to the meter so far: the sum of the amounts of every "starValue"
// event. Tests of what reaches the meter read this; the meter's own value also doubles below level 1
// and drains over time.

#include "engine/core/EventLog.h"
#include "engine/core/Runtime.h"

namespace testing_support {

inline int StarPointsSent() {
    int sum = 0;
    for (const engine::LoggedEvent& e : engine::Runtime::Current().eventLog().Find("starValue")) {
        sum += e.fields.value("amount", 0);
    }
    return sum;
}

}  // namespace testing_support
