/*
 * Looks up the current runtime's Ads service for the static accessor.
 */
#include "engine/platform/Ads.h"

#include "engine/core/Runtime.h"

namespace engine {

Ads& Ads::Current() {
    return Runtime::Current().Get<Ads>();
}

}  // namespace engine
