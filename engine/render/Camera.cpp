/*
 * Chooses the camera to show and does the maths from world to screen. Cameras register with the
 * RenderWorld when enabled and leave it when disabled, and main() searches that list.
 * WorldToScreenPoint chains the view and projection matrices.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderWorld.h"

namespace engine {

namespace {

// The best camera of `cameras` among those passing `accept` (see Camera::main).
template <class Accept>
Camera* Deepest(const std::vector<Camera*>& cameras, Accept accept) {
    Camera* best = nullptr;
    for (Camera* c : cameras) {
        // The strict comparison keeps the earlier camera on a tie: depths 0, 1, 1 pick the second.
        if (accept(*c) && (!best || c->depth > best->depth)) {
            best = c;
        }
    }
    return best;
}

}  // namespace

Camera* Camera::main() {
    const std::vector<Camera*>& cameras = allCameras();
    if (Camera* tagged = Deepest(cameras, [](const Camera& c) { return c.CompareTag("MainCamera"); })) {
        return tagged;
    }
    return Deepest(cameras, [](const Camera&) { return true; });
}

const std::vector<Camera*>& Camera::allCameras() {
    return RenderWorld::Current().cameras();
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one).inverse();
}

Matrix4x4 Camera::projectionMatrix(float aspect) const {
    const float fov = Mathf::Clamp(fieldOfView, 1.0f, 179.0f);
    // Keeps the planes apart and above zero: near 0 and far 0 become 0.0001 and 0.0002.
    const float nearPlane = Mathf::Max(nearClipPlane, 1e-4f);
    return Matrix4x4::Perspective(fov, aspect, nearPlane, Mathf::Max(farClipPlane, nearPlane * 2.0f));
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world, Vector2 screenSize) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
    const Vector4 clip = projectionMatrix(aspect) * Vector4(view.x, view.y, view.z, 1.0f);
    // Avoids dividing by zero for a point level with the camera.
    const float w = Mathf::Abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    // Maps -1..1 to pixels: on a 1920 wide screen, -1 gives 0, 0 gives 960 and 1 gives 1920.
    return {(clip.x / w * 0.5f + 0.5f) * screenSize.x, (clip.y / w * 0.5f + 0.5f) * screenSize.y, view.z};
}

void Camera::Inspect(Inspector& out) const {
    out.Field("fieldOfView", fieldOfView);
    out.Field("depth", depth);
}

void Camera::OnEnable() {
    RenderWorld::Current().Add(*this);
}

void Camera::OnDisable() {
    // Uses Find and a null test, so disabling without a world does nothing.
    if (RenderWorld* world = RenderWorld::Find()) {
        world->Remove(*this);
    }
}

}  // namespace engine
