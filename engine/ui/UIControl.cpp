/*
 * Decides whether a control may react now and finds its screen rectangle, both by looking up
 * through its ancestors.
 */
#include "engine/ui/UIControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool UIControl::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) {
        return false;
    }
    // The walk starts at the control's own object, so a CanvasGroup there counts too. Inactive or
    // disabled groups are ignored.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (group->isActiveAndEnabled() && !group->interactable) {
                return false;
            }
        }
    }
    return true;
}

bool UIControl::ScreenRect(Rect& rect, float& scale) const {
    return RectTransform::Resolve(gameObject(), rect, scale);
}

}  // namespace engine
