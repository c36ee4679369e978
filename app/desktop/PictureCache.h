#pragma once
// PictureCache: the UI's pictures as OpenGL textures. A sprite name "Icons/Weapon_Pistol" is the
// file assets/Icons/Weapon_Pistol.png (read with libpng); each file is read once, on its first use,
// and a name without a readable file, or whose picture is over 4096 pixels a side, is remembered as
// having none (the drawer then draws the sprite's colour). The cache owns its textures and deletes
// them when it is destroyed, which happens with the UI drawer, before the window's GL context goes.

#include <filesystem>
#include <string>
#include <unordered_map>

#include <GL/glew.h>

namespace desktop {

class PictureCache {
  public:
    PictureCache() = default;
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    /// The texture of `sprite` under `assetsDir`, or 0 when there is no such picture.
    GLuint Get(const std::filesystem::path& assetsDir, const std::string& sprite);

  private:
    GLuint Load(const std::filesystem::path& file);

    std::unordered_map<std::string, GLuint> textures_;  // 0: no picture
};

}  // namespace desktop
