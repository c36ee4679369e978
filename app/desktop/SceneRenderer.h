#pragma once
// SceneRenderer: draws the current runtime's render model (engine/render) with OpenGL 3.3.
//
// Per frame: gather the draw list (mesh renderers and skinned bodies; a body is drawn as one shape
// per bone segment), render the sun's shadow map from the casters inside the shadow map's box, fill
// the background with the sky gradient, draw the opaque surfaces inside the view lit by the main light,
// ambient light and the nearest point lights (emission added, fog applied), then blended surfaces far
// to near, then particles as camera-facing soft discs. Draws into whatever framebuffer is bound.
//
// Cost: the city is thousands of boxes, and a software rasteriser pays dearly for every draw call, so
// each pass culls bounding spheres against its frustum and draws every run of the same mesh as one
// instanced call (colour, emission and matrices per instance): a frame is a few dozen draw calls.

#include <memory>
#include <string>
#include <vector>

#include "app/desktop/GlMesh.h"
#include "app/desktop/GlShader.h"
#include "app/desktop/ShadowMap.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace desktop {

struct RendererSettings {
    bool shadows = true;
    int shadowMapSize = 2048;    // texels per side
    float shadowExtent = 45.0f;  // metres covered each side of the view's focus
    int maxPointLights = 8;      // nearest to the camera; matches the shader
    // Bodies farther than these (metres from the camera) take the next coarser shapes; beyond the
    // first, the shadow pass takes the coarsest.
    float bodyLodDistances[2] = {15.0f, 40.0f};
};

struct RenderStats {
    int drawCalls = 0;
    int instances = 0;  // surfaces drawn, shadow pass included
    int particles = 0;
};

class SceneRenderer {
  public:
    explicit SceneRenderer(RendererSettings settings = {});
    ~SceneRenderer();

    /// Builds the shaders and buffers; false with `error()` set when the driver refuses them.
    bool Init();
    /// Draws the scene at `width` × `height` pixels.
    void Render(int width, int height);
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
        float viewDepth;  // for sorting blended items
    };
    enum class Pass { Shadow, Opaque, Blended };
    struct View {
        engine::Matrix4x4 view, proj, viewProj;
        engine::Vector3 position, forward;
    };

    View MakeView(int width, int height) const;
    void Gather(const View& view);
    void GatherSkinned(const View& view);
    void AddItem(const engine::Matrix4x4& model, const std::shared_ptr<const engine::Mesh>& mesh,
                 const engine::Material* material, bool castShadows, const View& view,
                 const GlMesh* shadowMesh = nullptr);
    /// The ball and the cylinder that bodies are drawn with, at one level of detail.
    struct BodyMeshes {
        std::shared_ptr<const engine::Mesh> sphere, cylinder;
    };
    static BodyMeshes MakeBodyMeshes(int segments, int rings);
    void DrawShadows(const View& view);
    void DrawSky(const View& view);
    void DrawLit(const View& view);
    void SetFrameUniforms(const View& view);
    void SetPointLights(const View& view);
    /// Draws `items` (sorted by mesh unless blended) as runs of instanced calls from `buffer`.
    void DrawBatched(std::vector<const DrawItem*>& items, GLuint buffer, Pass pass);
    void FillInstance(InstanceData& out, const DrawItem& item, Pass pass) const;
    void DrawParticles(const View& view);

    RendererSettings settings_;
    GlShader lit_, shadow_, sky_, particle_;
    GlMeshCache meshes_;
    std::vector<BodyMeshes> bodyLods_;  // near to far; bodies are small, so they are tessellated coarsely
    std::unique_ptr<ShadowMap> shadowMap_;
    engine::Matrix4x4 lightViewProj_;
    bool shadowsThisFrame_ = false;
    engine::Vector3 sunDir_;
    engine::Color sunColor_;
    std::vector<DrawItem> opaque_, blended_;
    std::vector<const DrawItem*> visible_;
    std::vector<InstanceData> instances_;
    GLuint shadowInstanceVbo_ = 0, litInstanceVbo_ = 0, blendedInstanceVbo_ = 0;
    GLuint skyVao_ = 0, particleVao_ = 0, particleVbo_ = 0;
    std::vector<float> particleVertices_;
    RenderStats stats_;
    std::string error_;
};

}  // namespace desktop
