/*
 * Turns a canvas's settings into a pixel rectangle and a pixels-per-unit scale, the two values
 * from which the event system lays out the tree below it. Resolve branches on the render mode:
 * screen space works from the Screen sizes, while world space projects the canvas position through
 * the camera and can fail. ScaleFactor goes through the same path, so it reads 0 on failure.
 * Enabling and disabling hand the event system a plain pointer, so the two calls must stay paired.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
constexpr float kNearPlane = 0.01f;  // metres; closer labels are not drawn
}

float Canvas::ScaleFactor() const {
    Rect rect;
    float scale = 0.0f;
    return Resolve(rect, scale) ? scale : 0.0f;
}

bool Canvas::Resolve(Rect& rect, float& scale) const {
    if (renderMode == RenderMode::WorldSpace) {
        return ResolveWorld(rect, scale);
    }
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    rect = {0.0f, 0.0f, w, h};
    if (!scaleWithScreenSize) {
        scale = scaleFactor > 0.0f ? scaleFactor : 1.0f;
        return true;
    }
    if (screenMatchMode == ScreenMatchMode::Shrink) {
        const Rect safe = Screen::safeArea();
        // Only the scale depends on the safe area; rect stays the full screen. A safe area of
        // 2400x1000 against 1920x1080 gives min(1.25, 0.926) = 0.926.
        scale = Mathf::Min(safe.width / Mathf::Max(referenceResolution.x, 1.0f),
                           safe.height / Mathf::Max(referenceResolution.y, 1.0f));
        return true;
    }
    // Logarithms make doubling and halving cancel out: ratios of 2 and 0.5 blend at 0.5 to log 0,
    // a scale of 1, where a plain average would give 1.25.
    const float logW = std::log2(w / Mathf::Max(referenceResolution.x, 1.0f));
    const float logH = std::log2(h / Mathf::Max(referenceResolution.y, 1.0f));
    scale = std::exp2(Mathf::Lerp(logW, logH, matchWidthOrHeight));
    return true;
}

bool Canvas::ResolveWorld(Rect& rect, float& scale) const {
    const Transform* cam = worldCamera.get();
    if (!cam) {
        return false;
    }
    const Vector3 local = Quaternion::Inverse(cam->rotation()) * (transform().position() - cam->position());
    // Must come before the projection below, which divides by local.z.
    if (local.z < kNearPlane) {
        return false;
    }
    // The clamp keeps the half angle between 0.5 and 89.5 degrees, so the tangent is neither zero
    // nor unbounded.
    const float halfFov = Mathf::Clamp(cameraFieldOfView, 1.0f, 179.0f) * 0.5f * Mathf::Deg2Rad;
    const float focal = static_cast<float>(Screen::height()) * 0.5f / std::tan(halfFov);
    const Vector2 centre{static_cast<float>(Screen::width()) * 0.5f + local.x * focal / local.z,
                         static_cast<float>(Screen::height()) * 0.5f + local.y * focal / local.z};
    scale = worldUnitSize * focal / local.z;
    const RectTransform* own = GetComponent<RectTransform>();
    const Vector2 size = own ? own->sizeDelta * scale : Vector2::zero;
    const Vector2 pivot = own ? own->pivot : Vector2{0.5f, 0.5f};
    rect = {centre.x - size.x * pivot.x, centre.y - size.y * pivot.y, size.x, size.y};
    return true;
}

float Canvas::Depth() const {
    const Transform* cam = worldCamera.get();
    if (renderMode != RenderMode::WorldSpace || !cam) {
        return 0.0f;
    }
    return (Quaternion::Inverse(cam->rotation()) * (transform().position() - cam->position())).z;
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        if (t->gameObject().GetComponent<Canvas>()) {
            return false;
        }
    }
    return true;
}

void Canvas::OnEnable() {
    EventSystem& events = Runtime::Current().Get<EventSystem>();
    // Zero means no number yet, since NextCanvasSequence starts at 1. A canvas that is enabled
    // again keeps its first number and so its place among equals.
    if (sequence_ == 0) {
        sequence_ = events.NextCanvasSequence();
    }
    events.AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (EventSystem* events = Runtime::Current().Find<EventSystem>()) {
        events->RemoveCanvas(*this);
    }
}

void Canvas::Inspect(Inspector& out) const {
    out.Field("renderMode", renderMode == RenderMode::ScreenSpace ? "ScreenSpace" : "WorldSpace");
    out.Field("sortOrder", sortOrder);
    out.Field("scale", ScaleFactor());
}

}  // namespace engine
