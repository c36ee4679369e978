#pragma once
// WorldSpaceCanvas: keeps the labels that float over people turned towards the screen. Each frame it
// copies the rotation of the on-foot camera while that camera's object is active, otherwise the
// rotation of the vehicle camera, onto its own transform.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/AssetContainer.h"

namespace game {

class WorldSpaceCanvas : public engine::Behaviour {
  public:
    /// The scene's shared references; found in the scene at set-up when not set.
    engine::Ref<AssetContainer> assetContainer;
    /// The on-foot and the vehicle camera, taken from the asset container at set-up.
    engine::Ref<engine::Transform> playerCam;
    engine::Ref<engine::Transform> vehicleCam;

    void Update() override;

  protected:
    void Awake() override;
};

}  // namespace game
