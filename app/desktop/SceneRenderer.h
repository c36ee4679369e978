#pragma once
// SceneRenderer: draws the current runtime's render model (engine/render) with OpenGL 3.3.
//
// Per frame: gather the draw list (mesh renderers and skinned bodies; a body is drawn as one shape
// per bone segment), render the sun's shadow map from the casters, fill the background with the sky
// gradient, draw opaque surfaces lit by the main light, ambient light and the nearest point lights
// (emission added, fog applied), then blended surfaces far to near, then particles as camera-facing
// soft discs. Draws into whatever framebuffer is bound.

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
};

struct RenderStats {
    int drawCalls = 0;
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
        const engine::Material* material;
        bool castShadows;
        float viewDepth;  // for sorting blended items
    };
    struct View {
        engine::Matrix4x4 view, proj, viewProj;
        engine::Vector3 position, forward;
    };

    View MakeView(int width, int height) const;
    void Gather(const View& view);
    void GatherSkinned(const View& view);
    void AddItem(const engine::Matrix4x4& model, const std::shared_ptr<const engine::Mesh>& mesh,
                 const engine::Material* material, bool castShadows, const View& view);
    void DrawShadows(const View& view);
    void DrawSky(const View& view);
    void DrawLit(const View& view);
    void SetFrameUniforms(const View& view);
    void SetPointLights(const View& view);
    void DrawOne(const DrawItem& item, bool blended);
    void DrawParticles(const View& view);

    RendererSettings settings_;
    GlShader lit_, shadow_, sky_, particle_;
    GlMeshCache meshes_;
    std::unique_ptr<ShadowMap> shadowMap_;
    engine::Matrix4x4 lightViewProj_;
    bool shadowsThisFrame_ = false;
    engine::Vector3 sunDir_;
    engine::Color sunColor_;
    std::vector<DrawItem> opaque_, blended_;
    GLuint skyVao_ = 0, particleVao_ = 0, particleVbo_ = 0;
    std::vector<float> particleVertices_;
    RenderStats stats_;
    std::string error_;
};

}  // namespace desktop
