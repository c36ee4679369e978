#include "app/desktop/Occluders.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace desktop {

using engine::Bounds;
using engine::Matrix4x4;
using engine::Vector3;

void Occluders::Begin(const Matrix4x4& viewProj, const Vector3& eye) {
    boxes_.clear();
    eye_ = eye;
    const Matrix4x4 toWorld = viewProj.inverse();
    Vector3 corners[4];
    Vector3 middle = Vector3::zero;
    for (int i = 0; i < 4; ++i) {
        corners[i] = toWorld.MultiplyPoint({(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, -1.0f});
        middle += corners[i] * 0.25f;
    }
    forward_ = (middle - eye).normalized();
    near_ = Vector3::Dot(middle - eye, forward_);
    nearReach_ = 0.0f;
    for (const Vector3& c : corners) {
        nearReach_ = std::max(nearReach_, Vector3::Distance(c, eye));
    }
}

void Occluders::Offer(const Matrix4x4& model, const Bounds& local) {
    Box box{model.inverse(), Vector3::zero, local, 0.0f};
    box.eye = box.toLocal.MultiplyPoint3x4(eye_);
    // A TRS keeps the box rectangular, so the point nearest the eye is the clamped one in its own space.
    const Vector3 nearest =
        model.MultiplyPoint3x4(Vector3::Min(Vector3::Max(box.eye, local.min()), local.max()));
    const float distance = Vector3::Distance(nearest, eye_);
    if (distance <= nearReach_) {
        return;  // may reach into the near rectangle
    }
    // A thin slab (a street, a walkway) hides little however wide it is: the box's thinnest side counts.
    float thinnest = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const Vector3 side(model(0, axis), model(1, axis), model(2, axis));
        thinnest = std::min(thinnest, side.magnitude() * local.extents[axis]);
    }
    box.score = thinnest / distance;
    boxes_.push_back(box);
}

void Occluders::Finish() {
    if (boxes_.size() <= kMaxBoxes) {
        return;
    }
    std::nth_element(boxes_.begin(), boxes_.begin() + kMaxBoxes, boxes_.end(),
                     [](const Box& a, const Box& b) { return a.score > b.score; });
    boxes_.resize(kMaxBoxes);
}

bool Occluders::Blocks(const Box& box, const Vector3& world) const {
    const float depth = Vector3::Dot(world - eye_, forward_);
    if (depth <= near_) {
        return false;
    }
    // The segment eye + t (point - eye), for t from the near plane to the point, against each slab.
    float enter = near_ / depth, exit = 1.0f;
    const Vector3 to = box.toLocal.MultiplyPoint3x4(world) - box.eye;
    const Vector3 lo = box.bounds.min(), hi = box.bounds.max();
    for (int axis = 0; axis < 3; ++axis) {
        const float from = box.eye[axis], step = to[axis];
        if (std::fabs(step) < 1e-9f) {
            if (from < lo[axis] || from > hi[axis]) {
                return false;
            }
            continue;
        }
        float t0 = (lo[axis] - from) / step, t1 = (hi[axis] - from) / step;
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) {
            return false;
        }
    }
    return true;
}

bool Occluders::Hide(const Vector3& lo, const Vector3& hi) const {
    for (const Box& box : boxes_) {
        bool all = true;
        for (int i = 0; i < 8 && all; ++i) {
            all = Blocks(box, {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z});
        }
        if (all) {
            return true;
        }
    }
    return false;
}

}  // namespace desktop
