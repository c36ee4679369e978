#include "app/desktop/PictureCache.h"

#include <png.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace desktop {

namespace {
// The UI's pictures are icons and cards no bigger than a screen: a side over this is no UI picture.
constexpr png_uint_32 kLargestSide = 4096;
}  // namespace

PictureCache::~PictureCache() {
    for (const auto& [name, texture] : textures_) {
        if (texture != 0) {
            glDeleteTextures(1, &texture);
        }
    }
}

GLuint PictureCache::Get(const std::filesystem::path& assetsDir, const std::string& sprite) {
    if (sprite.empty()) {
        return 0;
    }
    auto found = textures_.find(sprite);
    if (found != textures_.end()) {
        return found->second;
    }
    // Names come from data: a file out of the assets folder, or a FIFO that would block, is no picture.
    GLuint texture = 0;
    std::string refusal;
    if (auto file = engine::ResourceCache::FindAssetFile(assetsDir, sprite + ".png", refusal)) {
        texture = Load(*file);
    } else if (!refusal.empty()) {
        engine::Log::Warning("picture: ", refusal);
    }
    textures_.emplace(sprite, texture);
    return texture;
}

GLuint PictureCache::Load(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        engine::Log::Warning("picture '", file.string(), "': ", image.message);
        return 0;
    }
    // The size comes from the file's header: a few bytes can declare a picture of gigabytes.
    if (image.width > kLargestSide || image.height > kLargestSide) {
        engine::Log::Warning("picture '", file.string(), "': ", image.width, " x ", image.height,
                             " pixels, more than ", kLargestSide, " a side");
        png_image_free(&image);
        return 0;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        engine::Log::Warning("picture '", file.string(), "': ", image.message);
        png_image_free(&image);
        return 0;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(image.width),
                 static_cast<GLsizei>(image.height), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

}  // namespace desktop
