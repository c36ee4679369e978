#pragma once
// Image: a coloured rectangle, optionally showing a picture, optionally only partly filled (bars,
// round gauges).

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
  public:
    /// Picture name; empty draws the plain colour.
    std::string sprite;
    FillMethod fillMethod = FillMethod::None;
    /// 0..1 of the image shown when fillMethod is not None.
    float fillAmount = 1.0f;
    /// Edge or side the fill starts from (see FillMethod).
    int fillOrigin = 0;
    bool fillClockwise = true;

    void AppendDraw(UIDrawList& out, const UIDrawContext& context) const override;
    void Inspect(Inspector& out) const override;
};

}  // namespace engine
