#pragma once
// TransitScreen: a full-screen cover that fades. At set-up it takes the image on its own object and
// reads the image's colour; each frame it moves the alpha by `speed` per second of game time in the
// direction `dir` asks and writes the colour back. A cover fading out removes its object once it is
// fully clear. The play stage switches its cover on at set-up, so the stage fades in from it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class TransitScreen : public engine::Behaviour {
  public:
    /// The cover, fetched from this object at set-up.
    engine::Ref<engine::Image> image;
    /// Opacity change per second of game time (set in the scene).
    float speed = 1.0f;
    /// The cover's colour, read from the image at set-up; `a` then changes.
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
    /// 0 fades the cover out, 1 fades it in, any other value holds it.
    int dir = 0;

    void Update() override;
    void Inspect(engine::Inspector& out) const override;

  protected:
    void Awake() override;
};

}  // namespace game
