/*
 * Draws the scene in two steps: `Prepare` fixes the view and sun, gathers draw items and renders
 * the shadow map, then `Draw` renders opaque items, sky, blended items and particles. Renderers
 * become `DrawItem`s in `opaque_` or `blended_`; large boxes among them feed `occluders_`, which
 * marks what stands behind them as hidden. Each pass picks items from those lists into `visible_`,
 * and `DrawBatched` sends them as instanced runs. The lists, view, sun and `floor_` are shared
 * state, valid from one `Prepare` to the next, so `Draw` relies on a preceding `Prepare`.
 */
#include "app/desktop/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "app/desktop/Shaders.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace desktop {

using engine::Color;
using engine::Material;
using engine::Matrix4x4;
using engine::Mesh;
using engine::PrimitiveType;
using engine::Quaternion;
using engine::Vector3;

namespace {

// A function static, because draw items keep a pointer to it for the rest of the frame.
const Material& DefaultMaterial() {
    static const Material kGrey(Color(0.8f, 0.8f, 0.8f));
    return kGrey;
}

// Composed from position, rotation and scale, so the result is a TRS, which `Occluders::Offer`
// requires of a box.
Matrix4x4 WorldMatrix(const engine::Transform& t) {
    return Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale());
}

Vector3 ToVector(const Color& c) {
    return {c.r, c.g, c.b};
}

}  // namespace

// Body meshes run from finest to coarsest. `GatherSkinned` reads one switching distance per step
// between them, so three levels need two entries in `bodyLodDistances`.
SceneRenderer::SceneRenderer(RendererSettings settings)
    : settings_(settings), bodyLods_{MakeBodyMeshes(12, 8), MakeBodyMeshes(8, 6), MakeBodyMeshes(6, 4)} {}

SceneRenderer::~SceneRenderer() {
    if (particleVbo_) {
        glDeleteBuffers(1, &particleVbo_);
    }
    if (particleVao_) {
        glDeleteVertexArrays(1, &particleVao_);
    }
    if (skyVao_) {
        glDeleteVertexArrays(1, &skyVao_);
    }
    // A zero name means `Init` did not get as far as making the buffer.
    for (GLuint* vbo : {&shadowInstanceVbo_, &litInstanceVbo_, &blendedInstanceVbo_}) {
        if (*vbo) {
            glDeleteBuffers(1, vbo);
        }
    }
}

bool SceneRenderer::Init() {
    namespace s = shaders;
    // Both lit programs share one fragment source. The point light text goes between version and
    // body because GLSL wants `#version` first. These strings must outlive the loop, which holds
    // only their `c_str()` pointers.
    const std::string withPoints = std::string(s::kVersion) + s::kPointLightsOn + s::kLitFragment;
    const std::string sunOnly = std::string(s::kVersion) + s::kLitFragment;
    for (auto [shader, name, vs, fs] :
         {std::tuple{&lit_, "lit", s::kLitVertex, withPoints.c_str()},
          std::tuple{&litSunOnly_, "lit (sun only)", s::kLitVertex, sunOnly.c_str()},
          std::tuple{&shadow_, "shadow", s::kShadowVertex, s::kShadowFragment},
          std::tuple{&sky_, "sky", s::kSkyVertex, s::kSkyFragment},
          std::tuple{&particle_, "particle", s::kParticleVertex, s::kParticleFragment}}) {
        if (!shader->Build(name, vs, fs)) {
            error_ = shader->error();
            return false;
        }
    }
    if (settings_.shadows) {
        shadowMap_ = std::make_unique<ShadowMap>(settings_.shadowMapSize);
    }
    // Stays without attributes: the sky is drawn with no vertex buffer, but a core profile still
    // demands a bound vertex array.
    glGenVertexArrays(1, &skyVao_);
    for (GLuint* vbo : {&shadowInstanceVbo_, &litInstanceVbo_, &blendedInstanceVbo_}) {
        glGenBuffers(1, vbo);
    }
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleVbo_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    // 36 bytes a vertex: position at byte 0, colour at 12, uv at 28. `DrawParticles` must append
    // its floats in this same order.
    constexpr GLsizei kStride = 9 * sizeof(float);  // position 3, colour 4, uv 2
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(7 * sizeof(float)));
    glBindVertexArray(0);
    return true;
}

void SceneRenderer::Prepare(int width, int height) {
    stats_ = {};
    // Stored before the size check, so that after an empty size `Draw` returns early too and does
    // not show old lists.
    width_ = width;
    height_ = height;
    if (width <= 0 || height <= 0) {
        return;
    }
    view_ = MakeView(width, height);
    const engine::Light* sun = engine::Light::main();
    // Without a sun the direction still points downwards, which keeps the division in
    // `ShadowReachesView` finite. The black colour then switches the shadow pass off. Both are set
    // before `Gather`, which already asks where the shadows of bodies fall.
    sunDir_ = sun ? sun->transform().forward().normalized() : Vector3(0.3f, -1.0f, 0.4f).normalized();
    sunColor_ = sun ? sun->color * sun->intensity : Color::black;
    Gather(view_);
    DrawShadows(view_);
}

// Renders into whichever framebuffer is bound, and can only show what the last `Prepare` gathered.
void SceneRenderer::Draw() {
    if (width_ <= 0 || height_ <= 0) {
        return;
    }
    glViewport(0, 0, width_, height_);
    DrawLit(view_);
    DrawParticles(view_);
    glBindVertexArray(0);
    glUseProgram(0);
}

SceneRenderer::View SceneRenderer::MakeView(int width, int height) const {
    View v;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    if (const engine::Camera* cam = engine::Camera::main()) {
        v.view = cam->worldToCameraMatrix();
        v.proj = cam->projectionMatrix(aspect);
        v.position = cam->transform().position();
        v.forward = cam->transform().forward();
    } else {
        // No camera in the scene: look at the origin from behind and above, so something shows.
        v.position = {0.0f, 6.0f, -12.0f};
        v.view = Matrix4x4::LookAt(v.position, Vector3::zero, Vector3::up);
        v.proj = Matrix4x4::Perspective(60.0f, aspect, 0.3f, 1000.0f);
        v.forward = (Vector3::zero - v.position).normalized();
    }
    // The view matrix applies first, then the projection. This one product serves the frusta, the
    // occluders and the shaders, so they agree on what is in view.
    v.viewProj = v.proj * v.view;
    return v;
}

// [SECTION] draw list

void SceneRenderer::AddItem(const Matrix4x4& model, const std::shared_ptr<const Mesh>& mesh,
                            const Material* material, bool castShadows, const View& view,
                            const GlMesh* shadowMesh) {
    if (!mesh || mesh->triangleCount() == 0) {
        return;
    }
    const Material* m = material ? material : &DefaultMaterial();
    // Items keep this mesh's address, so the cache must not move or drop it before the frame is
    // drawn.
    const GlMesh& gl = meshes_.Get(mesh);
    const Vector3 centre = model.MultiplyPoint3x4(gl.bounds().center);
    auto axisLength = [&](int c) { return Vector3(model(0, c), model(1, c), model(2, c)).magnitude(); };
    // The largest axis scale makes a sphere that encloses the mesh however unevenly it is
    // stretched. Half sides of 0.5 have a half diagonal of 0.866; scales of 1, 4 and 2 then give a
    // radius of 3.46.
    const float scale = std::max({axisLength(0), axisLength(1), axisLength(2)});
    const Vector3& half = gl.bounds().extents;
    // The matrix's y row in absolute values, times the half sides, is how far the turned box
    // reaches up and down from its centre.
    const float halfHeight =
        std::fabs(model(1, 0)) * half.x + std::fabs(model(1, 1)) * half.y + std::fabs(model(1, 2)) * half.z;
    DrawItem item{model,
                  &gl,
                  shadowMesh ? shadowMesh : &gl,
                  m,
                  castShadows,
                  model.determinant() < 0.0f,
                  centre,
                  half.magnitude() * scale,
                  centre.y - halfHeight,
                  Vector3::Dot(centre - view.position, view.forward),
                  false};
    // The lowest point met so far serves as the ground, down to which `ShadowReachesView` follows
    // a shadow.
    floor_ = std::min(floor_, item.bottom);
    (m->color.a < 0.999f ? blended_ : opaque_).push_back(item);
}

// The order matters. Occluders come from the mesh renderers' opaque items, so those are gathered
// first; `HideOccluded` then tests those items, while `GatherSkinned` tests each body itself as it
// adds it. Sorting waits until the end because bodies add blended items too, and `GatherSkinned`
// marks its own by their place in the list.
void SceneRenderer::Gather(const View& view) {
    opaque_.clear();
    blended_.clear();
    floor_ = std::numeric_limits<float>::max();
    for (const engine::MeshRenderer* r : engine::RenderWorld::Current().meshRenderers()) {
        AddItem(WorldMatrix(r->transform()), r->mesh(), r->activeMaterial(), r->castShadows, view);
    }
    FindOccluders(view);
    HideOccluded(view);
    GatherSkinned(view);
    std::sort(blended_.begin(), blended_.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.viewDepth > b.viewDepth; });
}

void SceneRenderer::FindOccluders(const View& view) {
    occluders_.Begin(view.viewProj, view.position);
    // Only what the view pass draws with its depth: opaque closed boxes inside the view.
    const GlMesh& box = meshes_.Get(Mesh::Primitive(PrimitiveType::Box));
    // A box outside the view cannot cover anything in it, and would only compete for the limited
    // places in `occluders_`.
    const Frustum frustum(view.viewProj);
    for (const DrawItem& item : opaque_) {
        if (MayOcclude(item, box) && frustum.Overlaps(item.centre, item.radius)) {
            occluders_.Offer(item.model, box.bounds());
        }
    }
    occluders_.Finish();
}

bool SceneRenderer::MayOcclude(const DrawItem& item, const GlMesh& box) const {
    // Compares addresses, so only items using the shared box primitive qualify, not other meshes
    // shaped like a box. The alpha limit repeats the split in `AddItem`, since `HideOccluded` also
    // passes blended items here.
    return item.mesh == &box && item.radius >= settings_.occluderMinRadius &&
           item.material->color.a >= 0.999f;
}

void SceneRenderer::HideOccluded(const View& view) {
    const GlMesh& box = meshes_.Get(Mesh::Primitive(PrimitiveType::Box));
    const Frustum frustum(view.viewProj);
    for (auto* list : {&opaque_, &blended_}) {
        for (DrawItem& item : *list) {
            // A box that may occlude is left alone: its own surface would count as lying behind it.
            if (MayOcclude(item, box) || !frustum.Overlaps(item.centre, item.radius)) {
                continue;
            }
            // The world box around the mesh's bounds.
            const Matrix4x4& m = item.model;
            const Vector3& e = item.mesh->bounds().extents;
            // Absolute matrix entries add up the reach of each turned side. A box with half sides
            // of 1 turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x and z, and
            // still 1 along y.
            const Vector3 half(
                std::fabs(m(0, 0)) * e.x + std::fabs(m(0, 1)) * e.y + std::fabs(m(0, 2)) * e.z,
                std::fabs(m(1, 0)) * e.x + std::fabs(m(1, 1)) * e.y + std::fabs(m(1, 2)) * e.z,
                std::fabs(m(2, 0)) * e.x + std::fabs(m(2, 1)) * e.y + std::fabs(m(2, 2)) * e.z);
            // The flag concerns the lit pass only: `DrawShadows` does not look at it, because a
            // hidden thing can still throw its shadow into view.
            item.hidden = occluders_.Hide(item.centre - half, item.centre + half);
            stats_.hiddenSurfaces += item.hidden ? 1 : 0;
        }
    }
}

SceneRenderer::BodyMeshes SceneRenderer::MakeBodyMeshes(int segments, int rings) {
    return {std::make_shared<const Mesh>(Mesh::MakeSphere(segments, rings)),
            std::make_shared<const Mesh>(Mesh::MakeCylinder(segments))};
}

void SceneRenderer::GatherSkinned(const View& view) {
    using Shape = engine::SkinnedMeshRenderer::Shape;
    const auto box = Mesh::Primitive(PrimitiveType::Box);
    const Frustum frustum(view.viewProj);
    for (const engine::SkinnedMeshRenderer* r : engine::RenderWorld::Current().skinnedRenderers()) {
        Vector3 lo, hi;
        // False means no segment has a start joint; the bounds are then inside out and must not be
        // used.
        if (!BodyBounds(*r, lo, hi)) {
            continue;
        }
        // A body neither in the view nor casting into it is not gathered at all; one behind a
        // building only casts.
        const Vector3 centre = (lo + hi) * 0.5f;
        const float radius = (hi - lo).magnitude() * 0.5f;
        floor_ = std::min(floor_, lo.y);
        const bool inView = frustum.Overlaps(centre, radius);
        const bool behind = inView && occluders_.Hide(lo, hi);
        stats_.hiddenBodies += behind ? 1 : 0;
        // A body in plain view always passes. One outside the view or behind an occluder goes on
        // only if it casts shadows and its shadow can reach the view.
        if ((!inView || behind) && !(r->castShadows && ShadowReachesView(centre, radius, frustum))) {
            continue;
        }
        const float distance = Vector3::Distance(r->transform().position(), view.position);
        std::size_t level = 0;
        // Steps to a coarser level while the body is beyond the current limit, so the distances
        // must ascend. With limits of 10 and 25, a body at 18 gets level 1, and one at exactly 10
        // keeps level 0.
        while (level + 1 < bodyLods_.size() && distance > settings_.bodyLodDistances[level]) {
            ++level;
        }
        const BodyMeshes& lod = bodyLods_[level];
        const bool far = level + 1 == bodyLods_.size();
        // The nearest bodies shadow themselves with their own shapes (a coarser caster speckles them);
        // the others cast with the coarsest.
        const BodyMeshes& caster = level == 0 ? lod : bodyLods_.back();
        const GlMesh& shadowSphere = meshes_.Get(caster.sphere);
        const GlMesh& shadowCylinder = meshes_.Get(caster.cylinder);
        balls_.clear();
        // Remembered as indices, not pointers, because adding items may move the lists' storage.
        // Everything from here on belongs to this body.
        const std::size_t firstOpaque = opaque_.size(), firstBlended = blended_.size();
        for (const auto& seg : r->segments) {
            if (!seg.start) {
                continue;
            }
            // Should neither the segment nor the renderer have a material, `AddItem` falls back to
            // the grey one.
            const Material* m = seg.material ? seg.material.get() : r->activeMaterial();
            const Vector3 a = seg.start->position();
            const float d = seg.radius * 2.0f;
            // Without an end joint the length is zero, so the segment becomes a ball whatever its
            // shape says.
            const Vector3 along = seg.end ? seg.end->position() - a : Vector3::zero;
            const float length = along.magnitude();
            auto ball = [&](const engine::Transform* joint, const Vector3& at) {
                balls_.push_back({joint, at, d, m});
            };
            // Must come before the rotation below, which has no direction to turn towards when the
            // two ends coincide.
            if (seg.shape == Shape::Sphere || length < 1e-4f) {
                ball(seg.start.get(), a);
                continue;
            }
            const Vector3 mid = a + along * 0.5f;
            const Quaternion turn = Quaternion::FromToRotation(Vector3::up, along);
            if (seg.shape == Shape::Box) {
                // The box takes the full length where the cylinder takes half: radius 0.1 and
                // length 0.5 scale the box by 0.2, 0.5, 0.2 and the cylinder by 0.2, 0.25, 0.2.
                AddItem(Matrix4x4::TRS(mid, turn, {d, length, d}), box, m, r->castShadows, view);
                continue;
            }
            // A capsule: a cylinder (2 m tall at unit scale) with a ball on each end. Far away the
            // joint balls of neighbouring segments overlap anyway, so one end is enough.
            AddItem(Matrix4x4::TRS(mid, turn, {d, length * 0.5f, d}), lod.cylinder, m, r->castShadows, view,
                    &shadowCylinder);
            ball(seg.start.get(), a);
            if (!far) {
                ball(seg.end.get(), a + along);
            }
        }
        // Balls wait until all the body's segments are read, since a later segment may bring a
        // larger ball to the same joint.
        for (std::size_t i = 0; i < balls_.size(); ++i) {
            const Ball& b = balls_[i];
            if (!HiddenInAnotherBall(i)) {
                AddItem(Matrix4x4::TRS(b.at, Quaternion::identity, {b.diameter, b.diameter, b.diameter}),
                        lod.sphere, b.material, r->castShadows, view, &shadowSphere);
            }
        }
        // The body is here for its shadow alone, so the lit pass must skip all the items just
        // added.
        if (!inView || behind) {
            for (auto [list, first] :
                 {std::pair{&opaque_, firstOpaque}, std::pair{&blended_, firstBlended}}) {
                for (std::size_t i = first; i < list->size(); ++i) {
                    (*list)[i].hidden = true;
                }
            }
        }
    }
}

bool SceneRenderer::BodyBounds(const engine::SkinnedMeshRenderer& body, Vector3& lo, Vector3& hi) {
    // Starts inside out, so the first segment's extent replaces both corners.
    lo = Vector3::one * std::numeric_limits<float>::max();
    hi = lo * -1.0f;
    bool any = false;
    for (const auto& seg : body.segments) {
        if (!seg.start) {
            continue;
        }
        const Vector3 a = seg.start->position();
        const Vector3 b = seg.end ? seg.end->position() : a;
        const Vector3 reach = Vector3::one * seg.radius;
        lo = Vector3::Min(lo, Vector3::Min(a, b) - reach);
        hi = Vector3::Max(hi, Vector3::Max(a, b) + reach);
        any = true;
    }
    return any;
}

bool SceneRenderer::HiddenInAnotherBall(std::size_t i) const {
    // Segments meeting at a joint each bring a ball there; the largest hides the others whole.
    const Ball& b = balls_[i];
    for (std::size_t k = 0; k < balls_.size(); ++k) {
        const Ball& other = balls_[k];
        // Joints are compared by identity, not position. Among equal balls the first one stays;
        // without the index test they would hide each other and leave a gap. Diameters 0.2, 0.2
        // and 0.16 at one joint leave only the first.
        if (k != i && other.joint == b.joint &&
            (other.diameter > b.diameter || (other.diameter == b.diameter && k < i))) {
            return true;
        }
    }
    return false;
}

// [SECTION] passes

void SceneRenderer::DrawShadows(const View& view) {
    // A sun that is nearly level or shines upwards casts none: shadows would grow without bound as
    // y nears 0, and `ShadowReachesView` divides by it.
    shadowsThisFrame_ = shadowMap_ && sunColor_.maxColorComponent() > 0.01f && sunDir_.y < -0.05f;
    if (!shadowsThisFrame_) {
        return;
    }
    const float extent = settings_.shadowExtent;
    // Centres the shadowed area ahead of the camera rather than on it, as ground behind the viewer
    // is mostly unseen. An extent of 50 puts the centre 30 units ahead.
    const Vector3 focus = view.position + view.forward * (extent * 0.6f);
    lightViewProj_ = shadowMap_->Begin(focus, sunDir_, extent);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    shadow_.Use();
    shadow_.Set("uLightViewProj", lightViewProj_);
    const Frustum box(lightViewProj_);
    const Frustum seen(view.viewProj);
    visible_.clear();
    for (const auto* list : {&opaque_, &blended_}) {
        for (const DrawItem& item : *list) {
            // A caster must touch the light's own volume and have a shadow that can enter the
            // view. Hidden items are kept on purpose.
            if (item.castShadows && box.Overlaps(item.centre, item.radius) &&
                ShadowReachesView(item.centre, item.radius, seen)) {
                visible_.push_back(&item);
            }
        }
    }
    DrawBatched(visible_, shadowInstanceVbo_, Pass::Shadow);
    shadowMap_->End();
}

bool SceneRenderer::ShadowReachesView(const Vector3& centre, float radius, const Frustum& view) const {
    // Sweeps the sphere along the sunlight until its top has come down to `floor_`. With a drop of
    // 3 and a sun y of -0.5 the factor is 6, which lowers the sphere by exactly 3.
    const float drop = std::max(0.0f, centre.y + radius - floor_);
    return view.OverlapsSwept(centre, radius, sunDir_ * (drop / -sunDir_.y));
}

void SceneRenderer::DrawSky(const View& view) {
    const Material& sky = engine::RenderSettings::sky();
    glEnable(GL_DEPTH_TEST);
    // Accepts depths equal to the cleared value of 1, so a sky placed at the far plane passes
    // where nothing was drawn.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    sky_.Use();
    sky_.Set("uInvViewProj", view.viewProj.inverse());
    sky_.Set("uCameraPos", view.position);
    sky_.Set("uTop", ToVector(sky.skyTop));
    sky_.Set("uHorizon", ToVector(sky.skyHorizon));
    sky_.Set("uBottom", ToVector(sky.skyBottom));
    sky_.Set("uSunDir", sunDir_);
    sky_.Set("uSunColor", ToVector(sunColor_));
    sky_.Set("uFog", engine::RenderSettings::fog ? 1 : 0);
    sky_.Set("uFogColor", ToVector(engine::RenderSettings::fogColor));
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
}

// `lit` must be the program in use, since `glUniform1fv` below writes to the current one.
void SceneRenderer::SetFrameUniforms(const View& view, GlShader& lit) {
    using engine::RenderSettings;
    lit.Set("uViewProj", view.viewProj);
    lit.Set("uCameraPos", view.position);
    lit.Set("uSunDir", sunDir_);
    lit.Set("uSunColor", ToVector(sunColor_));
    lit.Set("uAmbient", ToVector(RenderSettings::ambientLight * RenderSettings::ambientIntensity));
    lit.Set("uFog", RenderSettings::fog ? 1 : 0);
    lit.Set("uFogColor", ToVector(RenderSettings::fogColor));
    lit.Set("uFogDensity", RenderSettings::fogDensity);
    lit.Set("uShadows", shadowsThisFrame_ ? 1 : 0);
    lit.Set("uLightViewProj", lightViewProj_);
    lit.Set("uShadowMap", 0);
    // Texture unit 0 matches the `uShadowMap` value set just above.
    if (shadowMap_) {
        shadowMap_->BindTexture(0);
    }
    const int count = static_cast<int>(pointRange_.size());
    // With no lights `DrawLit` has chosen the sun-only program, so there is nothing to fill in.
    if (count > 0) {
        lit.Set("uPointCount", count);
        lit.SetArray("uPointPos", pointPos_.data(), count);
        lit.SetArray("uPointColor", pointColor_.data(), count);
        glUniform1fv(glGetUniformLocation(lit.program(), "uPointRange"), count, pointRange_.data());
    }
}

void SceneRenderer::GatherPointLights(const View& view, const Frustum& frustum) {
    struct Near {
        float score;
        const engine::Light* light;
    };
    std::vector<Near> near;
    for (const engine::Light* l : engine::RenderWorld::Current().lights()) {
        if (l->type != engine::Light::Type::Point || l->intensity <= 0.0f || l->range <= 0.0f) {
            continue;
        }
        const Vector3 at = l->transform().position();
        if (frustum.Overlaps(at, l->range)) {  // a light whose reach misses the view lights no pixel
            // Ranks by the distance to the edge of the light's reach, negative when the eye is
            // inside it. A light 12 away with range 10 scores 2 and beats one 5 away with range 2,
            // which scores 3.
            near.push_back({Vector3::Distance(at, view.position) - l->range, l});
        }
    }
    const auto count = std::min<std::size_t>(near.size(), static_cast<std::size_t>(settings_.maxPointLights));
    // Only the first `count` entries need to be in order; the rest are dropped.
    std::partial_sort(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(count), near.end(),
                      [](const Near& a, const Near& b) { return a.score < b.score; });
    pointPos_.clear();
    pointColor_.clear();
    pointRange_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 p = near[i].light->transform().position();
        const Color c = near[i].light->color * near[i].light->intensity;
        pointPos_.insert(pointPos_.end(), {p.x, p.y, p.z});
        pointColor_.insert(pointColor_.end(), {c.r, c.g, c.b});
        pointRange_.push_back(near[i].light->range);
    }
}

void SceneRenderer::FillInstance(InstanceData& out, const DrawItem& item, Pass pass) const {
    std::copy(item.model.m, item.model.m + 16, out.model);
    if (pass == Pass::Shadow) {
        return;  // the shadow shader reads the model matrix only
    }
    // The normal matrix is the inverse transpose of the model's 3x3 part; the shader normalises, so
    // any positive multiple serves: the 3x3 cofactor matrix (determinant times the inverse transpose),
    // turned round when the model mirrors.
    const Matrix4x4& m = item.model;
    // Scaling x by 2 gives cofactors 1, 2, 2, twice the inverse transpose 0.5, 1, 1. Mirroring x
    // gives 1, -1, -1, and the sign turns it into the right -1, 1, 1.
    const float sign = item.mirrored ? -1.0f : 1.0f;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            // Taking the next two rows and columns in a cycle already yields the cofactor's sign,
            // so no alternating plus and minus is needed.
            const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
            out.normal[c * 3 + r] = sign * (m(r1, c1) * m(r2, c2) - m(r1, c2) * m(r2, c1));
        }
    }
    const Color& albedo = item.material->color;
    const Color emission = item.material->isEmissive() ? item.material->emission() : Color::black;
    const float alpha = pass == Pass::Blended ? albedo.a : 1.0f;
    const float color[4] = {albedo.r, albedo.g, albedo.b, alpha};
    std::copy(color, color + 4, out.color);
    const float glow[3] = {emission.r, emission.g, emission.b};
    std::copy(glow, glow + 3, out.emission);
}

// Reorders `items` in place unless they are blended, fills one instance per item in that order,
// uploads them together, then issues one draw call for each run of neighbours with the same mesh
// and winding.
void SceneRenderer::DrawBatched(std::vector<const DrawItem*>& items, GLuint buffer, Pass pass) {
    if (items.empty()) {
        return;
    }
    auto meshOf = [pass](const DrawItem* item) {
        return pass == Pass::Shadow ? item->shadowMesh : item->mesh;
    };
    auto sameRun = [&](const DrawItem* a, const DrawItem* b) {
        return meshOf(a) == meshOf(b) && a->mirrored == b->mirrored;
    };
    if (pass != Pass::Blended) {  // blended items keep their far-to-near order
        // Near to far within a run, so the depth test spares the rasteriser the hidden pixels' shading.
        std::sort(items.begin(), items.end(), [&](const DrawItem* a, const DrawItem* b) {
            if (meshOf(a) != meshOf(b)) {
                // `std::less` gives a total order even for unrelated pointers, which plain `<`
                // does not promise.
                return std::less<const GlMesh*>()(meshOf(a), meshOf(b));
            }
            if (a->mirrored != b->mirrored) {
                return a->mirrored < b->mirrored;
            }
            return a->viewDepth < b->viewDepth;
        });
    }
    instances_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        FillInstance(instances_[i], *items[i], pass);
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(InstanceData)),
                 instances_.data(), GL_STREAM_DRAW);
    // Meshes A, A, B make two calls, starting at instances 0 and 2. Blended items in the order A,
    // B, A need three, as only neighbours join.
    for (std::size_t first = 0; first < items.size();) {
        std::size_t end = first + 1;
        while (end < items.size() && sameRun(items[first], items[end])) {
            ++end;
        }
        // Mirroring reverses the winding of every triangle, so the front side is swapped as well;
        // otherwise culling would remove the outer faces.
        glFrontFace(items[first]->mirrored ? GL_CCW : GL_CW);
        if (pass == Pass::Shadow) {
            // A closed caster's nearest faces to the sun are its front faces; open and thin shapes
            // cast from both sides.
            if (meshOf(items[first])->closed()) {
                glEnable(GL_CULL_FACE);
            } else {
                glDisable(GL_CULL_FACE);
            }
        }
        meshOf(items[first])->DrawInstanced(buffer, first, static_cast<int>(end - first));
        ++stats_.drawCalls;
        stats_.instances += static_cast<int>(end - first);
        first = end;
    }
}

void SceneRenderer::DrawLit(const View& view) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Must precede the clear, which leaves the depth buffer untouched while depth writes are off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    const Frustum frustum(view.viewProj);
    // Fills `pointRange_`, by which the program is chosen next.
    GatherPointLights(view, frustum);
    // Without point lights in view the program without their loop runs: the loop costs a software
    // rasteriser dearly even when it runs no round.
    GlShader& lit = pointRange_.empty() ? litSunOnly_ : lit_;
    lit.Use();
    SetFrameUniforms(view, lit);
    auto gatherVisible = [&](const std::vector<DrawItem>& list) {
        // `visible_` is shared by the passes and points into the item lists, so each batch must be
        // drawn before the next one is gathered.
        visible_.clear();
        for (const DrawItem& item : list) {
            if (!item.hidden && frustum.Overlaps(item.centre, item.radius)) {
                visible_.push_back(&item);
            }
        }
    };
    gatherVisible(opaque_);
    DrawBatched(visible_, litInstanceVbo_, Pass::Opaque);
    // After the opaque items, so their depth keeps the sky off covered pixels, and before the
    // blended ones, which need it behind them.
    DrawSky(view);
    // `DrawSky` changed the program and turned culling off. The uniforms need no second setting,
    // because a program keeps its values.
    lit.Use();
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still tested against opaque depth but write none, so they do not cut
    // out what is drawn after them.
    glDepthMask(GL_FALSE);
    gatherVisible(blended_);
    DrawBatched(visible_, blendedInstanceVbo_, Pass::Blended);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CW);
}

// Builds camera-facing squares in world space on the CPU and draws all systems' particles in one
// call, after the lit pass, whose depth hides those behind solid things.
void SceneRenderer::DrawParticles(const View& view) {
    // Camera axes in world space: the rows of the view matrix's rotation.
    const Vector3 right{view.view(0, 0), view.view(0, 1), view.view(0, 2)};
    const Vector3 up{view.view(1, 0), view.view(1, 1), view.view(1, 2)};
    particleVertices_.clear();
    for (const engine::ParticleSystem* ps : engine::RenderWorld::Current().particleSystems()) {
        for (const auto& p : ps->particles()) {
            const float half = ps->SizeOf(p) * 0.5f;
            const Color c = ps->ColorOf(p);
            const Vector3 r = right * half, u = up * half;
            const Vector3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u,
                                        p.position - r + u};
            static constexpr float kUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            // Two triangles sharing the diagonal from corner 0 to corner 2. A particle thus adds 6
            // vertices of 9 floats, 54 in all.
            for (int k : {0, 1, 2, 0, 2, 3}) {
                const Vector3& v = corners[k];
                particleVertices_.insert(particleVertices_.end(),
                                         {v.x, v.y, v.z, c.r, c.g, c.b, c.a, kUv[k][0], kUv[k][1]});
            }
            ++stats_.particles;
        }
    }
    if (particleVertices_.empty()) {
        return;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    particle_.Use();
    particle_.Set("uViewProj", view.viewProj);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices_.size() * sizeof(float)),
                 particleVertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleVertices_.size() / 9));
    ++stats_.drawCalls;
    // Later passes expect depth writes on and blending off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace desktop
