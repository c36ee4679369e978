#pragma once
// SetSafeArea: fits a panel into the screen's safe area (the part free of notches and rounded
// corners). At set-up, on the iPhone platform only, it sets the panel's anchors to the safe area as
// fractions of the screen; every other platform keeps the panel as authored.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"

namespace game {

class SetSafeArea : public engine::Component {
  public:
    /// Platform name (engine::Device::platform()) whose screens have cut-outs.
    static constexpr const char* kSafeAreaPlatform = "iPhone";

    /// The rectangle to fit: this object's own, taken at set-up.
    engine::Ref<engine::RectTransform> panel;
    /// The safe area last applied, pixels; all zero until the first fit.
    engine::Rect lastSafeArea{0.0f, 0.0f, 0.0f, 0.0f};

    /// Sets the anchors from the screen's safe area when it differs from the last one applied.
    void ApplySafeArea();

  protected:
    void Awake() override;
};

}  // namespace game
