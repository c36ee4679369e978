#pragma once
// Loading: the start-up scene's loader. At set-up it starts loading "Home" in the background; each
// frame until that load is done it shows the load's progress (0..1) on the loading bar. The runtime
// switches to Home as soon as the load completes.

#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace game {

class Loading : public engine::Behaviour {
  public:
    /// The loading bar, 0 to 1; optional.
    engine::Ref<engine::Slider> loadingSlider;
    /// The pending load of Home, started at set-up.
    std::shared_ptr<engine::AsyncOperation> async;

    void Update() override;
    void Inspect(engine::Inspector& out) const override;

  protected:
    void Awake() override;
};

}  // namespace game
