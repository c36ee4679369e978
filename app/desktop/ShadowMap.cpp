/*
 * Renders and serves a depth-only picture of the scene as seen from the sun. Begin computes the
 * light's matrix, binds the framebuffer and turns polygon offset on; the caller draws its casters
 * with that matrix, then calls End, and BindTexture offers the same depth texture for sampling.
 * The constructor and destructor make GL calls, so a context must be current for both.
 */
#include "app/desktop/ShadowMap.h"

#include <cmath>

namespace desktop {

using engine::Matrix4x4;
using engine::Vector3;

ShadowMap::ShadowMap(int size) : size_(size) {
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // With no colour attachment, the draw and read buffers must be off, or OpenGL 3.3 treats the
    // framebuffer as incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteTextures(1, &depth_);
}

Matrix4x4 ShadowMap::Begin(const Vector3& centre, const Vector3& sunDir, float halfExtent) {
    constexpr float kDistance = 150.0f;  // metres from the light's eye to the centre
    // LookAt needs an up vector that is not parallel to the view direction, so a nearly vertical
    // sun switches to forward.
    const Vector3 up = std::fabs(sunDir.y) > 0.99f ? Vector3::forward : Vector3::up;
    // Snap the centre to whole texels so shadow edges stay put while the view moves.
    const Matrix4x4 rawView = Matrix4x4::LookAt(centre - sunDir * kDistance, centre, up);
    const float texel = 2.0f * halfExtent / static_cast<float>(size_);
    Vector3 inView = rawView.MultiplyPoint3x4(centre);
    inView.x = std::floor(inView.x / texel) * texel;
    inView.y = std::floor(inView.y / texel) * texel;
    const Vector3 snapped = rawView.inverse().MultiplyPoint3x4(inView);
    const Matrix4x4 view = Matrix4x4::LookAt(snapped - sunDir * kDistance, snapped, up);
    const Matrix4x4 proj =
        Matrix4x4::Ortho(-halfExtent, halfExtent, -halfExtent, halfExtent, 1.0f, kDistance * 2.0f);

    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Pushes the stored depths slightly away from the light so that lit surfaces do not shadow
    // themselves; it stays on until End.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    return proj * view;
}

void ShadowMap::End() {
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::BindTexture(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, depth_);
}

}  // namespace desktop
