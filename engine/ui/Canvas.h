#pragma once
// Canvas: the root of a tree of UI elements. Every element below it (through the Transform hierarchy)
// is laid out in the canvas's units and drawn with it.
//
// Screen space: the canvas covers the whole screen. With scaleWithScreenSize, one canvas unit is
// scaleFactor() pixels, where the factor blends (in log space) between the width ratio and the height
// ratio of the screen to referenceResolution by matchWidthOrHeight (0 = width, 1 = height), or, in
// Shrink mode, is the smaller of the two ratios of the screen's safe area to referenceResolution, so the
// whole reference rectangle fits inside the safe area at any aspect; otherwise it is `scaleFactor`
// pixels. Canvases draw by sortOrder (higher on top); equal orders keep the order
// in which the canvases were first enabled.
//
// World space (labels over people): the canvas's own RectTransform gives its size in canvas units;
// its Transform position, seen through `worldCamera`, gives the screen point of its pivot; it always
// faces the camera, and a canvas unit is `worldUnitSize` metres at its distance. World-space canvases
// draw under every screen-space one, the farthest first, and are hidden when behind the camera.
//
// A Canvas below another Canvas is part of the outer one and is laid out like a plain element.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas : public Component {
  public:
    enum class RenderMode { ScreenSpace, WorldSpace };
    enum class ScreenMatchMode { MatchWidthOrHeight, Shrink };

    RenderMode renderMode = RenderMode::ScreenSpace;
    int sortOrder = 0;

    // --- Screen space scaling ---
    bool scaleWithScreenSize = true;
    Vector2 referenceResolution{1920.0f, 1080.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// 0 matches the width, 1 the height; in between blends.
    float matchWidthOrHeight = 0.5f;
    /// Pixels per canvas unit when scaleWithScreenSize is off.
    float scaleFactor = 1.0f;

    // --- World space ---
    /// The camera the labels are seen through (its position and rotation); none hides the canvas.
    Ref<Transform> worldCamera;
    /// Vertical field of view of that camera, degrees.
    float cameraFieldOfView = 60.0f;
    /// Metres per canvas unit.
    float worldUnitSize = 0.01f;

    /// Pixels per canvas unit now (screen space; world space: at the canvas's current distance).
    float ScaleFactor() const;
    /// The canvas's own rectangle in screen pixels and its pixels per canvas unit; false when it is not
    /// on screen (a world-space canvas behind or without its camera).
    bool Resolve(Rect& rect, float& scale) const;
    /// Distance along the camera's forward axis (world space); 0 for screen space.
    float Depth() const;
    /// True when no ancestor object carries a Canvas.
    bool isRootCanvas() const;
    /// Order in which the canvas was first enabled (ties of sortOrder).
    unsigned long sequence() const { return sequence_; }

    void Inspect(Inspector& out) const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool ResolveWorld(Rect& rect, float& scale) const;
    unsigned long sequence_ = 0;
};

}  // namespace engine
