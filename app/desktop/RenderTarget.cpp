/*
 * Pairs a colour and a depth renderbuffer under one framebuffer object, and reads drawn pixels
 * back as top-down RGB rows. The constructor only records whether the framebuffer is complete, so
 * callers ask `complete()` before they `Bind` and draw. Creation, use and destruction all need a
 * current GL context.
 */
#include "app/desktop/RenderTarget.h"

#include <algorithm>

namespace desktop {

RenderTarget::RenderTarget(int width, int height) : width_(width), height_(height) {
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RenderTarget::~RenderTarget() {
    glDeleteRenderbuffers(1, &depth_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteFramebuffers(1, &fbo_);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

std::vector<std::uint8_t> RenderTarget::ReadRgb(int width, int height) {
    const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    std::vector<std::uint8_t> pixels(w * h * 3);
    // Rows must be packed tightly to fit the vector: at GL's default alignment of 4, a row 5
    // pixels wide would take 16 bytes, not 15.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run from the bottom; pictures from the top.
    for (std::size_t y = 0; y < h / 2; ++y) {
        // With 5 rows, 0 swaps with 4 and 1 with 3; the middle row stays where it is.
        auto top = pixels.begin() + static_cast<std::ptrdiff_t>(y * w * 3);
        auto bottom = pixels.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * w * 3);
        std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(w * 3), bottom);
    }
    return pixels;
}

}  // namespace desktop
