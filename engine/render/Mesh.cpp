/*
 * Builds triangle meshes by appending to three flat lists. Flat faces come from AddQuad, round
 * walls from AddRevolution, which sweeps a profile of rings around y, and caps from AddDisc; all
 * of them end in AddVertex and AddTriangle. Indices are absolute, so each helper counts from the
 * index its own first vertex received and can extend a mesh that already has content. Primitive
 * keeps one finished mesh per type for sharing.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

Bounds Mesh::bounds() const {
    if (vertices.empty()) {
        return {};
    }
    // Starting from a real vertex keeps the origin out of the bounds when the mesh lies away from
    // it.
    Vector3 lo = vertices.front(), hi = vertices.front();
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    return Bounds::FromMinMax(lo, hi);
}

// Both lists grow together, which keeps vertices[i] and normals[i] paired.
std::uint32_t Mesh::AddVertex(const Vector3& position, const Vector3& normal) {
    vertices.push_back(position);
    normals.push_back(normal);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    triangles.insert(triangles.end(), {a, b, c});
}

// The four vertices belong to this quad alone, so adjoining faces keep their own normals and the
// edge between them stays sharp.
void Mesh::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                   const Vector3& normal) {
    const std::uint32_t i = AddVertex(a, normal);
    AddVertex(b, normal);
    AddVertex(c, normal);
    AddVertex(d, normal);
    AddTriangle(i, i + 1, i + 2);
    AddTriangle(i, i + 2, i + 3);
}

void Mesh::AddBox(const Vector3& center, const Vector3& size) {
    const Vector3 h = size * 0.5f;
    // Each face: its normal and two axes u, v with Cross(u, v) = normal, so the corners
    // -u-v, +u-v, +u+v, -u+v follow the winding rule.
    struct Face {
        Vector3 n, u, v;
    };
    static constexpr std::array<Face, 6> kFaces{{
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    }};
    for (const Face& f : kFaces) {
        // For size (2, 4, 6), h is (1, 2, 3) and the +x face starts at corner center + (1, -2,
        // -3). The normal handed on is the unscaled f.n, which stays unit length.
        const Vector3 n = Vector3::Scale(f.n, h), u = Vector3::Scale(f.u, h), v = Vector3::Scale(f.v, h);
        const Vector3 c = center + n;
        AddQuad(c - u - v, c + u - v, c + u + v, c - u + v, f.n);
    }
}

Mesh Mesh::MakeBox() {
    Mesh m;
    m.AddBox(Vector3::zero, Vector3::one);
    return m;
}

namespace {

// A surface of revolution around y: `profile` gives (radius, height, normal radial part, normal y)
// for each ring from the bottom to the top; rings are joined with quads.
struct RingPoint {
    float radius, y, nr, ny;
};

void AddRevolution(Mesh& m, const std::vector<RingPoint>& profile, int segments) {
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (const RingPoint& p : profile) {
        // Runs to segments inclusive: the last column repeats the first after a full turn, so s +
        // 1 needs no wrap-around below.
        for (int s = 0; s <= segments; ++s) {
            const float a = Mathf::PI * 2.0f * static_cast<float>(s) / static_cast<float>(segments);
            const float cx = std::cos(a), sz = std::sin(a);
            m.AddVertex({p.radius * cx, p.y, p.radius * sz},
                        Vector3(p.nr * cx, p.ny, p.nr * sz).normalized());
        }
    }
    // Written as r + 1 < size because size - 1 would wrap round for an empty profile.
    for (std::uint32_t r = 0; r + 1 < profile.size(); ++r) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            // With 24 segments the stride is 25, so base 0, r = 1, s = 0 gives a = 25, b = 26, c =
            // 50, d = 51.
            const std::uint32_t a = base + r * stride + s, b = a + 1, c = a + stride, d = c + 1;
            // Angle grows from +x towards +z; seen from outside this order points the face outwards.
            m.AddTriangle(a, c, b);
            m.AddTriangle(b, c, d);
        }
    }
}

// Ring points of a hemisphere-ended body: the lower cap, optional straight part, the upper cap.
std::vector<RingPoint> RoundedProfile(float radius, float halfStraight, int rings) {
    std::vector<RingPoint> out;
    // An odd count rounds down: 5 rings give 2 bands per cap. Callers pass at least 2, since half
    // = 0 would divide by zero below.
    const int half = rings / 2;
    for (int i = 0; i <= half; ++i) {  // bottom pole up to the equator
        const float t =
            -Mathf::PI * 0.5f + Mathf::PI * 0.5f * static_cast<float>(i) / static_cast<float>(half);
        out.push_back({radius * std::cos(t), radius * std::sin(t) - halfStraight, std::cos(t), std::sin(t)});
    }
    // The sphere skips i = 0 because the lower cap already ended on the equator. The capsule needs
    // a second equator ring, and the band between the two is its straight wall. With 16 rings that
    // makes 17 points for the sphere, 18 for the capsule.
    for (int i = halfStraight > 0.0f ? 0 : 1; i <= half; ++i) {  // equator up to the top pole
        const float t = Mathf::PI * 0.5f * static_cast<float>(i) / static_cast<float>(half);
        out.push_back({radius * std::cos(t), radius * std::sin(t) + halfStraight, std::cos(t), std::sin(t)});
    }
    return out;
}

// The rim gets its own vertices because the wall's, at the same positions, have sideways normals.
void AddDisc(Mesh& m, float y, float radius, int segments, bool up) {
    const Vector3 n = up ? Vector3::up : Vector3::down;
    const std::uint32_t centre = m.AddVertex({0.0f, y, 0.0f}, n);
    for (int s = 0; s <= segments; ++s) {
        const float a = Mathf::PI * 2.0f * static_cast<float>(s) / static_cast<float>(segments);
        m.AddVertex({radius * std::cos(a), y, radius * std::sin(a)}, n);
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
        const std::uint32_t a = centre + 1 + s, b = a + 1;
        if (up) {
            m.AddTriangle(centre, b, a);
        } else {
            m.AddTriangle(centre, a, b);
        }
    }
}

}  // namespace

Mesh Mesh::MakeSphere(int segments, int rings) {
    Mesh m;
    AddRevolution(m, RoundedProfile(0.5f, 0.0f, Mathf::Max(2, rings)), Mathf::Max(3, segments));
    return m;
}

Mesh Mesh::MakeCapsule(int segments, int rings) {
    Mesh m;
    AddRevolution(m, RoundedProfile(0.5f, 0.5f, Mathf::Max(2, rings)), Mathf::Max(3, segments));
    return m;
}

Mesh Mesh::MakeCylinder(int segments) {
    Mesh m;
    // Clamped before use so that wall and caps share one count and their rims line up.
    segments = Mathf::Max(3, segments);
    AddRevolution(m, {{0.5f, -1.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 1.0f, 0.0f}}, segments);
    AddDisc(m, 1.0f, 0.5f, segments, true);
    AddDisc(m, -1.0f, 0.5f, segments, false);
    return m;
}

Mesh Mesh::MakePlane() {
    Mesh m;
    m.AddQuad({-0.5f, 0.0f, -0.5f}, {-0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, -0.5f},
              Vector3::up);
    return m;
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    // The order must follow PrimitiveType, whose value is the index. All five meshes are built on
    // the first call.
    static const std::array<std::shared_ptr<const Mesh>, 5> kMeshes{
        std::make_shared<const Mesh>(MakeBox()),     std::make_shared<const Mesh>(MakeSphere()),
        std::make_shared<const Mesh>(MakeCapsule()), std::make_shared<const Mesh>(MakeCylinder()),
        std::make_shared<const Mesh>(MakePlane()),
    };
    return kMeshes[static_cast<std::size_t>(type)];
}

}  // namespace engine
