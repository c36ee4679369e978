#pragma once
// ShadowMap: the sun's depth picture over a square of the world around the view, sampled by the lit
// shader with hardware comparison and a small blur.

#include <GL/glew.h>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace desktop {

class ShadowMap {
  public:
    /// `size`: texels per side.
    explicit ShadowMap(int size = 2048);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Aims the sun's view at a square of `halfExtent` metres around `centre`; the light travels
    /// along `sunDir` (unit). Binds the map for drawing casters and returns the light's view-projection.
    engine::Matrix4x4 Begin(const engine::Vector3& centre, const engine::Vector3& sunDir, float halfExtent);
    /// Ends the caster pass (the caller binds its own framebuffer again).
    void End();
    void BindTexture(int unit) const;

  private:
    GLuint fbo_ = 0;
    GLuint depth_ = 0;
    int size_;
};

}  // namespace desktop
