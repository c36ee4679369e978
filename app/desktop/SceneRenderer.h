#pragma once
// SceneRenderer: draws the current runtime's render model (engine/render) with OpenGL 3.3.
//
// Per frame: gather the draw list (mesh renderers and skinned bodies; a body is drawn as one shape
// per bone segment and one ball per joint), render the sun's shadow map from the casters inside the
// shadow map's box whose shadow can reach the view, draw the opaque surfaces inside the view lit by the
// main light, ambient light and the nearest point lights that reach the view (emission added, fog
// applied), fill what they left uncovered with the sky gradient, then blended surfaces far to near,
// then particles as camera-facing soft discs. The frame comes in two calls (see Prepare and Draw) so
// that the caller can show the previous frame in between; the view goes into whatever framebuffer
// is bound.
//
// Cost: the city is thousands of boxes, and a software rasteriser pays dearly for every draw call, so
// each pass culls bounding spheres against its frustum and draws every run of the same mesh as one
// instanced call (colour, emission and matrices per instance): a frame is a few dozen draw calls.
// Bodies are most of the vertex work: a body standing wholly behind a building is left out of the
// view (see Occluders) and only casts its shadow, as is any other surface hidden that way.

#include <memory>
#include <string>
#include <vector>

#include "app/desktop/GlMesh.h"
#include "app/desktop/GlShader.h"
#include "app/desktop/Occluders.h"
#include "app/desktop/ShadowMap.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class Frustum;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace desktop {

using engine::Frustum;

struct RendererSettings {
    bool shadows = true;
    int shadowMapSize = 2048;    // texels per side
    float shadowExtent = 45.0f;  // metres covered each side of the view's focus
    int maxPointLights = 8;      // nearest to the camera; matches the shader
    // Bodies farther than these (metres from the camera) take the next coarser shapes; beyond the
    // first, the shadow pass takes the coarsest.
    float bodyLodDistances[2] = {15.0f, 40.0f};
    // Boxes at least this large (bounding radius, metres) may hide bodies behind them; smaller ones
    // hide too little to be worth the test.
    float occluderMinRadius = 2.0f;
};

struct RenderStats {
    int drawCalls = 0;
    int instances = 0;  // surfaces drawn, shadow pass included
    int particles = 0;
    int hiddenBodies = 0;    // wholly behind an occluder: drawn in the shadow pass only
    int hiddenSurfaces = 0;  // other surfaces behind an occluder, likewise
};

class SceneRenderer {
  public:
    explicit SceneRenderer(RendererSettings settings = {});
    ~SceneRenderer();

    /// Builds the shaders and buffers; false with `error()` set when the driver refuses them.
    bool Init();
    /// The first half of a frame at `width` × `height` pixels: gathers the draw list and renders the
    /// shadow map into its own framebuffer. Needs nothing of the previous frame's pictures, so a
    /// software rasteriser may still be drawing that one meanwhile.
    void Prepare(int width, int height);
    /// The second half: draws the view into the bound framebuffer.
    void Draw();
    const RenderStats& stats() const { return stats_; }
    const std::string& error() const { return error_; }

  private:
    struct DrawItem {
        engine::Matrix4x4 model;
        const GlMesh* mesh;
        const GlMesh* shadowMesh;  // what the shadow pass draws: `mesh`, or a coarser body shape
        const engine::Material* material;
        bool castShadows;
        bool mirrored;           // negative determinant: the winding turns around
        engine::Vector3 centre;  // bounding sphere in the world
        float radius;
        float bottom;     // lowest point of the world bounding box
        float viewDepth;  // for sorting blended items
        bool hidden;      // behind an occluder: casts a shadow but is not drawn in the view
    };
    enum class Pass { Shadow, Opaque, Blended };
    struct View {
        engine::Matrix4x4 view, proj, viewProj;
        engine::Vector3 position, forward;
    };

    View MakeView(int width, int height) const;
    void Gather(const View& view);
    /// The large opaque boxes gathered so far that may hide bodies from the view.
    void FindOccluders(const View& view);
    bool MayOcclude(const DrawItem& item, const GlMesh& box) const;
    /// Marks the items gathered so far that lie wholly behind an occluder.
    void HideOccluded(const View& view);
    void GatherSkinned(const View& view);
    void AddItem(const engine::Matrix4x4& model, const std::shared_ptr<const engine::Mesh>& mesh,
                 const engine::Material* material, bool castShadows, const View& view,
                 const GlMesh* shadowMesh = nullptr);
    /// The ball and the cylinder that bodies are drawn with, at one level of detail.
    struct BodyMeshes {
        std::shared_ptr<const engine::Mesh> sphere, cylinder;
    };
    static BodyMeshes MakeBodyMeshes(int segments, int rings);
    /// A body's ball at a joint (or a lone sphere), before the hidden ones are dropped.
    struct Ball {
        const engine::Transform* joint;
        engine::Vector3 at;
        float diameter;
        const engine::Material* material;
    };
    bool HiddenInAnotherBall(std::size_t i) const;
    /// Whether the shadow of what lies inside the sphere can fall inside the view: the sphere swept
    /// along the sun down to the scene's lowest surface, below which nothing receives a shadow.
    bool ShadowReachesView(const engine::Vector3& centre, float radius, const Frustum& view) const;
    /// The world box around a body's shapes; false when it has none.
    static bool BodyBounds(const engine::SkinnedMeshRenderer& body, engine::Vector3& lo, engine::Vector3& hi);
    void DrawShadows(const View& view);
    void DrawSky(const View& view);
    void DrawLit(const View& view);
    void SetFrameUniforms(const View& view, GlShader& lit);
    /// The point lights of the frame: the nearest `maxPointLights` whose reach touches the view.
    void GatherPointLights(const View& view, const Frustum& frustum);
    /// Draws `items` (sorted by mesh unless blended) as runs of instanced calls from `buffer`.
    void DrawBatched(std::vector<const DrawItem*>& items, GLuint buffer, Pass pass);
    void FillInstance(InstanceData& out, const DrawItem& item, Pass pass) const;
    void DrawParticles(const View& view);

    RendererSettings settings_;
    View view_;  // of the frame being drawn
    int width_ = 0, height_ = 0;
    GlShader lit_, litSunOnly_, shadow_, sky_, particle_;  // lit_ adds the point lights
    GlMeshCache meshes_;
    std::vector<BodyMeshes> bodyLods_;  // near to far; bodies are small, so they are tessellated coarsely
    std::unique_ptr<ShadowMap> shadowMap_;
    engine::Matrix4x4 lightViewProj_;
    bool shadowsThisFrame_ = false;
    engine::Vector3 sunDir_;
    engine::Color sunColor_;
    std::vector<float> pointPos_, pointColor_, pointRange_;  // xyz, rgb, metres per light
    std::vector<DrawItem> opaque_, blended_;
    float floor_ = 0.0f;  // the lowest `bottom` of this frame's items
    std::vector<const DrawItem*> visible_;
    std::vector<Ball> balls_;  // of the body being gathered
    Occluders occluders_;
    std::vector<InstanceData> instances_;
    GLuint shadowInstanceVbo_ = 0, litInstanceVbo_ = 0, blendedInstanceVbo_ = 0;
    GLuint skyVao_ = 0, particleVao_ = 0, particleVbo_ = 0;
    std::vector<float> particleVertices_;
    RenderStats stats_;
    std::string error_;
};

}  // namespace desktop
