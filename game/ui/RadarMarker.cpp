/*
 * Turns a target's world position into a dot on the radar. Init supplies the target, colour and
 * radius, and Update then repeats Move until the target is gone. Move takes the offset from the
 * current camera rig, turns it into the rig's heading and lets RadarPosition scale and clamp it.
 */
#include "game/ui/RadarMarker.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/AssetContainer.h"
#include "game/player/CamParent.h"
#include "game/vehicle/ControlSwitch.h"

namespace game {

void RadarMarker::Init(engine::Transform& marked, Type kind) {
    target = marked;
    type = kind;
    if (markerImg) {
        markerImg->color = kind == Type::Enemy ? color_enemy : color_actTarget;
    }
    // The radar panel has a fixed size, so its width is its sizeDelta.
    engine::Transform* parent = transform().parent();
    if (auto* panel = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr) {
        radar_Radius = panel->sizeDelta.x * 0.5f;
    }
    // Placed now, so the dot needn't wait for the next Update.
    Move();
}

void RadarMarker::DispDistance() {
    dispDistance = true;
    if (distanceTxt) {
        distanceTxt->gameObject().SetActive(true);
    }
}

void RadarMarker::Update() {
    if (target == nullptr) {
        engine::Destroy(gameObject());
        return;
    }
    Move();
}

engine::Vector2 RadarMarker::RadarPosition(const engine::Vector3& offset, float radius) {
    // With radius 100, an offset of x 60, z 80 scales to (120, 160), length 200; the clamp halves
    // it to (60, 80), keeping its direction.
    engine::Vector2 v{offset.x / RADAR_RANGE * radius, offset.z / RADAR_RANGE * radius};
    const float length = v.magnitude();
    if (length > radius && length > 0.0f) {
        v = v * (radius / length);
    }
    return v;
}

engine::Transform* RadarMarker::CurrentCamParent() const {
    if (!assetContainer) {
        return nullptr;
    }
    if (assetContainer->controlSwitch) {
        return assetContainer->controlSwitch->GetCurrentCamPrent();
    }
    // A scene without the driving rig has only the on-foot rig.
    const engine::Ref<engine::GameObject>& cam = assetContainer->playerCam;
    if (!cam) {
        return nullptr;
    }
    auto* rig = cam->GetComponentInParent<CamParent>();
    // A camera with no CamParent above it serves as its own rig.
    return rig ? &rig->transform() : &cam->transform();
}

void RadarMarker::Move() {
    engine::Transform* rig = CurrentCamParent();
    if (!target || !rig) {
        return;
    }
    const engine::Vector3 centre = rig->position();
    // Taking the rig's height makes offset and distance purely horizontal.
    const engine::Vector3 p{target->position().x, centre.y, target->position().z};
    // Only the rig's heading turns the radar: its pitch would shorten what lies ahead.
    const float yaw = rig->eulerAngles().y;
    // The negative yaw undoes the rig's turn: at yaw 90, a target 10 m along +x comes out at z 10,
    // straight ahead.
    const engine::Vector3 offset = engine::Quaternion::Euler(0.0f, -yaw, 0.0f) * (p - centre);
    if (auto* rt = GetComponent<engine::RectTransform>()) {
        rt->anchoredPosition = RadarPosition(offset, radar_Radius);
    }
    if (dispDistance && distanceTxt) {
        // The cast drops the fraction, so 12.9 reads "12m"; the distance isn't clamped at the rim.
        distanceTxt->text = std::to_string(static_cast<int>(engine::Vector3::Distance(p, centre))) + "m";
    }
}

}  // namespace game
