#pragma once
// Frustum: the six planes of a view-projection matrix (perspective or orthographic, OpenGL clip
// space), for culling bounding spheres on the CPU: what the front end draws, and which bodies the
// runtime poses (BodyPoser).

#include <array>
#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

class Frustum {
  public:
    explicit Frustum(const Matrix4x4& viewProj) {
        // A point p is inside when every row combination row3 +- rowK, applied to (p, 1), is >= 0.
        auto row = [&](int r) {
            return Plane{{viewProj(r, 0), viewProj(r, 1), viewProj(r, 2)}, viewProj(r, 3)};
        };
        const Plane w = row(3);
        int i = 0;
        for (int r = 0; r < 3; ++r) {
            const Plane k = row(r);
            planes_[i++] = Normalised({w.normal + k.normal, w.d + k.d});
            planes_[i++] = Normalised({w.normal - k.normal, w.d - k.d});
        }
    }

    /// False only when the sphere lies wholly outside one of the planes.
    bool Overlaps(const Vector3& centre, float radius) const {
        return OverlapsSwept(centre, radius, Vector3::zero);
    }

    /// False only when the sphere moved from `centre` along `sweep` stays wholly outside one of the
    /// planes: what a caster's shadow can reach, for the sun travelling along `sweep`.
    bool OverlapsSwept(const Vector3& centre, float radius, const Vector3& sweep) const {
        for (const Plane& p : planes_) {
            const float from = Vector3::Dot(p.normal, centre) + p.d;
            const float to = from + Vector3::Dot(p.normal, sweep);
            if (from < -radius && to < -radius) {
                return false;
            }
        }
        return true;
    }

  private:
    struct Plane {
        Vector3 normal;
        float d;
    };
    static Plane Normalised(const Plane& p) {
        const float length = p.normal.magnitude();
        return length > 0.0f ? Plane{p.normal / length, p.d / length} : p;
    }
    std::array<Plane, 6> planes_{};
};

}  // namespace engine
