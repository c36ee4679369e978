#pragma once
// AudioListener: the ear, usually on the main camera. Spatial sources are attenuated by their
// distance from it and panned by the side they are on. With several enabled, the most recently
// enabled one hears; with none, spatial sources play at their own volume.

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
