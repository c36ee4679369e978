#pragma once
// EventSystem: the UI's runtime service. It knows the canvases, lays out and flattens their element
// trees, hit-tests pointer input against them and delivers it to controls, and builds the draw list
// for the front end.
//
// Draw and hit order: world-space canvases (farthest first), then screen-space canvases by sort
// order; inside a canvas depth-first through the hierarchy, an object before its children and later
// siblings on top. A hit test takes the topmost graphic under the pointer that has raycastTarget on,
// is active and enabled, lies under no group that blocks raycasts off, is not clipped away there, and
// accepts the point (overlays let it through their holes). Inactive objects are skipped entirely.
//
// Delivery: a pointer going down presses the nearest PointerTarget component at or above the hit
// graphic (a control that is not interactable takes the press and ignores it); moves of that pointer
// go to the nearest drag-following control there, even outside its rectangle, until the pointer comes
// up; the up goes to the pressed target, and a click follows when the pointer is still over it and no
// other control took over the drag. A target that is hidden while pressed is dropped silently (sticks
// release themselves when hidden). Several pointers work at once (one stick and one button); a target
// held by one pointer is not pressed by another.
//
// Pointer input comes from direct calls (tests, the runner, touch input) and, each frame when
// readInput is on, from the latched InputState's primary button as pointer kMousePointer.
// Positions are screen pixels, origin bottom-left, y up (see Screen).

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RuntimeService.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

class Canvas;
class Component;
class GameObject;
class Graphic;

class EventSystem : public RuntimeService {
  public:
    /// Pointer id of the mouse fed from InputState.
    static constexpr int kMousePointer = -1;

    /// Take the mouse from the latched InputState each frame.
    bool readInput = true;
    /// Pixels a pointer must move before a control other than the pressed one takes over its drag.
    float dragThreshold = 10.0f;

    int Order() const override { return -50; }  // after the input latch
    void OnFrameBegin() override;
    void OnSceneUnloaded() override { pointers_.clear(); }

    // --- Pointer input ---
    void PointerDown(Vector2 screen, int pointerId = 0);
    void PointerMove(Vector2 screen, int pointerId = 0);
    void PointerUp(Vector2 screen, int pointerId = 0);
    /// Wheel notches (positive towards the top) over the scroll list under `screen`.
    void Scroll(Vector2 screen, float notches);

    // --- Queries ---
    /// Object of the topmost graphic catching the pointer at `screen`, or null.
    GameObject* RaycastTop(Vector2 screen);
    /// Whether the pointer at `screen` would land on the UI (so it is no camera drag).
    bool IsPointerOverUI(Vector2 screen) { return RaycastTop(screen) != nullptr; }
    /// The component pressed by that pointer now, or null.
    Component* PressedBy(int pointerId) const;
    bool IsPointerDown(int pointerId) const { return pointers_.count(pointerId) != 0; }

    /// The UI of this moment, flattened for drawing.
    UIDrawList BuildDrawList();

    // --- Canvas registry (Canvas calls these from OnEnable/OnDisable) ---
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    unsigned long NextCanvasSequence() { return ++canvasSequence_; }

  private:
    struct Node {
        Graphic* graphic = nullptr;
        Rect rect;
        float scale = 1.0f;
        float alpha = 1.0f;
        Color tint = Color::white;
        bool clipped = false;
        Rect clip;
        bool blocksRaycasts = true;
    };
    struct WalkState {
        float scale = 1.0f;
        float alpha = 1.0f;
        bool clipped = false;
        Rect clip;
        bool blocksRaycasts = true;
    };
    struct Pointer {
        Vector2 position;
        Vector2 pressPosition;
        Ref<Component> pressed;
        Ref<Component> dragTarget;
        bool dragging = false;
        bool clickable = true;
    };

    std::vector<Canvas*> SortedRoots() const;
    std::vector<Node> CollectNodes();
    void Walk(GameObject& object, const Rect& parentRect, bool isRoot, WalkState state,
              std::vector<Node>& out);
    const Node* Hit(const std::vector<Node>& nodes, Vector2 screen) const;
    Component* PressTargetAt(Vector2 screen, Component** dragTarget);
    bool HeldByOther(const Component* target, int pointerId) const;
    void UpdateDrag(Pointer& pointer, Vector2 screen);

    std::vector<Canvas*> canvases_;
    unsigned long canvasSequence_ = 0;
    std::map<int, Pointer> pointers_;
    Vector2 lastMouse_;
};

/// The current runtime's UI, flattened for drawing.
UIDrawList BuildDrawList();

}  // namespace engine
