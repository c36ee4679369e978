#pragma once
// Light: a directional light (the sun or the moon; shines along its object's forward axis) or a
// point light (a lamp; shines from its position out to `range`).

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Light : public Component {
  public:
    enum class Type { Directional, Point };

    Type type = Type::Directional;
    Color color = Color::white;
    /// Brightness multiplier, 0 or more (1 is full daylight for a directional light).
    float intensity = 1.0f;
    /// Reach of a point light in metres; its light falls to zero there.
    float range = 10.0f;

    Light() = default;
    explicit Light(Type lightType) : type(lightType) {}

    /// The scene's main light: RenderSettings::sun while it is enabled, else the brightest enabled
    /// directional light (the first enabled on a tie); null when there is none.
    static Light* main();

    void Inspect(Inspector& out) const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
