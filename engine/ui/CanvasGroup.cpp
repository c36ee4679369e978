/*
 * Reports the group's own settings to the inspector, before any combination with outer groups.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Inspector.h"

namespace engine {

void CanvasGroup::Inspect(Inspector& out) const {
    out.Field("alpha", alpha);
    out.Field("interactable", interactable);
    out.Field("blocksRaycasts", blocksRaycasts);
}

}  // namespace engine
