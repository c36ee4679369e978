#pragma once
// RenderTarget: an offscreen colour + depth framebuffer, for runs that save what they draw without
// showing a window (screenshots).

#include <cstdint>
#include <vector>

#include <GL/glew.h>

namespace desktop {

class RenderTarget {
  public:
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    bool complete() const { return complete_; }
    void Bind() const;
    int width() const { return width_; }
    int height() const { return height_; }

    /// The bound framebuffer's pixels as RGB rows from the top.
    static std::vector<std::uint8_t> ReadRgb(int width, int height);

  private:
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int width_, height_;
    bool complete_ = false;
};

}  // namespace desktop
