/*
 * Returns a value-initialised settings object, so the defaults come from the header.
 */
#include "engine/nav/NavMeshBuildSettings.h"

namespace engine {

NavMeshBuildSettings DefaultNavMeshBuildSettings() {
    return NavMeshBuildSettings{};
}

}  // namespace engine
