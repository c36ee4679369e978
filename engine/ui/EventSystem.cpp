/*
 * Flattens the canvas trees into a list of nodes in draw order, and uses that one list for both
 * drawing and hit testing, so what is seen on top is also what is hit first. The list is rebuilt
 * for each query or draw and not kept. Pointer input adds state in pointers_: a press creates an
 * entry with its press and drag targets, moves update it, and the release removes it before the
 * callbacks run. Handlers can change the UI, so targets are tested again with Live before later
 * use.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/PointerTarget.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UIControl.h"

namespace engine {

namespace {

// The far edges are never allowed below the near ones, so rectangles that do not meet give an
// empty result and not a negative size: x ranges 0..10 and 20..30 give 20..20.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = Mathf::Max(a.xMin(), b.xMin());
    const float y0 = Mathf::Max(a.yMin(), b.yMin());
    const float x1 = Mathf::Max(x0, Mathf::Min(a.xMax(), b.xMax()));
    const float y1 = Mathf::Max(y0, Mathf::Min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// A held target can be gone or merely disabled between two events; both count as not live.
bool Live(const Ref<Component>& ref) {
    return ref && ref->isActiveAndEnabled();
}

PointerTarget* AsTarget(Component* c) {
    return dynamic_cast<PointerTarget*>(c);
}

}  // namespace

// [SECTION] canvases and layout

void EventSystem::AddCanvas(Canvas& canvas) {
    // A canvas listed twice would be walked twice, and its elements drawn twice.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) {
        canvases_.push_back(&canvas);
    }
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &canvas), canvases_.end());
}

std::vector<Canvas*> EventSystem::SortedRoots() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases_) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) {
            roots.push_back(c);
        }
    }
    // Ascending order means drawn earlier, so true puts a under b. Depth and sortOrder are
    // compared only within one render mode. World canvases at equal depth have no further
    // tie-break and keep their registration order through the stable sort.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        const bool aWorld = a->renderMode == Canvas::RenderMode::WorldSpace;
        const bool bWorld = b->renderMode == Canvas::RenderMode::WorldSpace;
        if (aWorld != bWorld) {
            return aWorld;
        }
        if (aWorld) {
            return a->Depth() > b->Depth();
        }
        if (a->sortOrder != b->sortOrder) {
            return a->sortOrder < b->sortOrder;
        }
        return a->sequence() < b->sequence();
    });
    return roots;
}

std::vector<EventSystem::Node> EventSystem::CollectNodes() {
    std::vector<Node> nodes;
    for (Canvas* canvas : SortedRoots()) {
        Rect rect;
        WalkState state;
        // Resolve also fills in the starting scale for the walk. On failure the whole tree is left
        // out, so it is neither drawn nor hit.
        if (!canvas->Resolve(rect, state.scale)) {
            continue;
        }
        Walk(canvas->gameObject(), rect, true, state, nodes);
    }
    return nodes;
}

// Appends the object's graphics, then recurses into its children. The state is passed by value, so
// what one branch changes reaches its descendants but not its siblings.
void EventSystem::Walk(GameObject& object, const Rect& parentRect, bool isRoot, WalkState state,
                       std::vector<Node>& out) {
    if (!object.activeInHierarchy()) {
        return;
    }
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->isActiveAndEnabled()) {
            continue;
        }
        // Nested groups multiply on the way down: 0.5 inside 0.5 leaves 0.25. Blocking works as a
        // logical AND, so an inner group cannot turn it back on.
        state.alpha *= Mathf::Clamp01(group->alpha);
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    Color tint = Color::white;
    bool tinted = false;
    for (UIControl* control : object.GetComponents<UIControl>()) {
        if (!control->isActiveAndEnabled()) {
            continue;
        }
        // Runs before this object's rectangle and those of its children are computed, so layout
        // values changed here count in the same pass.
        control->PrepareLayout();
        // The first enabled control decides the tint. It applies to graphics on this same object
        // only, as it is not part of the state handed to children.
        if (!tinted) {
            tint = control->Tint();
        }
        tinted = true;
    }
    const RectTransform* own = object.GetComponent<RectTransform>();
    // A root keeps the rectangle its canvas resolved, because computing it again from its own
    // RectTransform would lay it out twice.
    const Rect rect = isRoot || !own ? parentRect : own->ComputeRect(parentRect, state.scale);
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->isActiveAndEnabled()) {
            continue;
        }
        out.push_back(
            {graphic, rect, state.scale, state.alpha, tint, state.clipped, state.clip, state.blocksRaycasts});
    }
    // Set after the object's own graphics were appended, so a list clips its children but not its
    // own background. Nested lists narrow the clip to the shared area.
    if (const ScrollList* list = object.GetComponent<ScrollList>(); list && list->isActiveAndEnabled()) {
        state.clip = state.clipped ? Intersect(state.clip, rect) : rect;
        state.clipped = true;
    }
    for (Transform* child : object.transform().children()) {
        Walk(child->gameObject(), rect, false, state, out);
    }
}

// [SECTION] hit testing

const EventSystem::Node* EventSystem::Hit(const std::vector<Node>& nodes, Vector2 screen) const {
    // Walks the draw order backwards, so the first match is the topmost. The result points into
    // nodes and is valid only as long as that vector.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (!it->blocksRaycasts || !it->graphic->raycastTarget) {
            continue;
        }
        if (it->clipped && !it->clip.Contains(screen)) {
            continue;
        }
        if (it->graphic->Raycast(screen, it->rect)) {
            return &*it;
        }
    }
    return nullptr;
}

GameObject* EventSystem::RaycastTop(Vector2 screen) {
    const std::vector<Node> nodes = CollectNodes();
    const Node* hit = Hit(nodes, screen);
    return hit ? &hit->graphic->gameObject() : nullptr;
}

Component* EventSystem::PressTargetAt(Vector2 screen, Component** dragTarget) {
    if (dragTarget) {
        *dragTarget = nullptr;
    }
    const std::vector<Node> nodes = CollectNodes();
    const Node* hit = Hit(nodes, screen);
    if (!hit) {
        return nullptr;
    }
    // A null press has two meanings, so pressFound records separately that a target was met.
    // Without it, a disabled button would pass its press on to a control further up.
    Component* press = nullptr;
    bool pressFound = false;
    // One climb finds both targets. For a button inside a scrolling control, the button becomes
    // the press target and the climb goes on to find the control that handles the drag.
    for (Transform* t = &hit->graphic->transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            if (!c->isActiveAndEnabled() || !AsTarget(c.get())) {
                continue;
            }
            auto* control = dynamic_cast<UIControl*>(c.get());
            if (!pressFound) {
                pressFound = true;
                // A control that is not interactable swallows the press.
                press = control && !control->IsInteractable() ? nullptr : c.get();
            }
            if (dragTarget && !*dragTarget && control && control->HandlesDrag() &&
                control->IsInteractable()) {
                *dragTarget = control;
            }
        }
        if (pressFound && (!dragTarget || *dragTarget)) {
            break;
        }
    }
    return press;
}

bool EventSystem::HeldByOther(const Component* target, int pointerId) const {
    for (const auto& [id, pointer] : pointers_) {
        if (id != pointerId && pointer.pressed.get() == target) {
            return true;
        }
    }
    return false;
}

Component* EventSystem::PressedBy(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.pressed.get();
}

// [SECTION] delivery

void EventSystem::PointerDown(Vector2 screen, int pointerId) {
    // A second down without an up first ends the old press in full, so its target still gets its
    // release.
    if (pointers_.count(pointerId)) {
        PointerUp(screen, pointerId);
    }
    Component* drag = nullptr;
    Component* press = PressTargetAt(screen, &drag);
    // No entry is made here, so later moves and the up of this pointer are ignored.
    if (press && HeldByOther(press, pointerId)) {
        return;
    }
    // Stored even when press is null: the pointer then counts as down, and a drag target above a
    // swallowed press can still take over.
    Pointer& pointer = pointers_[pointerId];
    pointer.position = pointer.pressPosition = screen;
    pointer.pressed = press;
    pointer.dragTarget = drag;
    if (press) {
        AsTarget(press)->OnPointerDown(screen);
    }
}

void EventSystem::UpdateDrag(Pointer& pointer, Vector2 screen) {
    auto* drag = dynamic_cast<UIControl*>(pointer.dragTarget.get());
    if (!drag || !drag->isActiveAndEnabled()) {
        return;
    }
    // The pressed control follows at once; another one must wait for the threshold. With 10
    // pixels, a move from (100, 100) to (106, 108) covers exactly 10 and starts the drag, which
    // also cancels the click.
    const bool own = pointer.dragTarget.get() == pointer.pressed.get();
    if (!pointer.dragging && (own || Vector2::Distance(screen, pointer.pressPosition) >= dragThreshold)) {
        pointer.dragging = true;
        if (!own) {
            pointer.clickable = false;
        }
        // Starts from the press position, so the OnDrag that follows covers the distance moved
        // before the threshold was reached.
        drag->OnBeginDrag(pointer.pressPosition);
    }
    if (pointer.dragging) {
        drag->OnDrag(screen);
    }
}

void EventSystem::PointerMove(Vector2 screen, int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) {
        return;
    }
    Pointer& pointer = it->second;
    pointer.position = screen;
    // Once dropped, a target stays dropped for this press, even if it is enabled again before the
    // pointer comes up.
    if (!Live(pointer.pressed)) {
        pointer.pressed.reset();
    }
    if (!Live(pointer.dragTarget)) {
        pointer.dragTarget.reset();
    }
    UpdateDrag(pointer, screen);
}

void EventSystem::PointerUp(Vector2 screen, int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) {
        return;
    }
    // Copied and erased before any callback, so a handler that sends pointer events or clears the
    // map cannot invalidate what is used below.
    const Pointer pointer = it->second;
    pointers_.erase(it);
    Component* pressed = Live(pointer.pressed) ? pointer.pressed.get() : nullptr;
    if (pressed) {
        AsTarget(pressed)->OnPointerUp(screen);
    }
    if (pointer.dragging && Live(pointer.dragTarget)) {
        if (auto* drag = dynamic_cast<UIControl*>(pointer.dragTarget.get())) {
            drag->OnEndDrag(screen);
        }
    }
    // Checked again because OnPointerUp or OnEndDrag may have disabled or destroyed the target.
    if (!pressed || !pointer.clickable || !Live(pointer.pressed)) {
        return;
    }
    // Hit-tests the layout as it is after the callbacks, so a target that moved away or got
    // covered is not clicked.
    if (PressTargetAt(screen, nullptr) == pressed) {
        AsTarget(pressed)->OnPointerClick();
    }
}

void EventSystem::Scroll(Vector2 screen, float notches) {
    GameObject* top = RaycastTop(screen);
    for (Transform* t = top ? &top->transform() : nullptr; t; t = t->parent()) {
        // A list that is not interactable is passed over, so an outer list can take the wheel.
        if (ScrollList* list = t->gameObject().GetComponent<ScrollList>(); list && list->IsInteractable()) {
            list->Scroll(notches);
            return;
        }
    }
}

void EventSystem::OnFrameBegin() {
    const InputState* input = InputState::Current();
    if (!readInput || !input) {
        return;
    }
    const Vector2 mouse = input->mousePosition();
    // A press already carries the position, so no move is sent in that frame. The release is
    // tested on its own, so a press and release within one frame still make a full click.
    if (input->GetMouseButtonDown(0)) {
        PointerDown(mouse, kMousePointer);
    } else if (input->GetMouseButton(0) && mouse != lastMouse_) {
        PointerMove(mouse, kMousePointer);
    }
    if (input->GetMouseButtonUp(0)) {
        PointerUp(mouse, kMousePointer);
    }
    if (input->mouseScrollDelta().y != 0.0f) {
        Scroll(mouse, input->mouseScrollDelta().y);
    }
    lastMouse_ = mouse;
}

// [SECTION] drawing

UIDrawList EventSystem::BuildDrawList() {
    UIDrawList list;
    list.screenWidth = static_cast<float>(Screen::width());
    list.screenHeight = static_cast<float>(Screen::height());
    for (const Node& node : CollectNodes()) {
        // Drops only graphics wholly outside their clip; those partly inside keep the clip in the
        // context for cutting at the edge.
        if (node.clipped && !node.clip.Overlaps(node.rect)) {
            continue;
        }
        const UIDrawContext context{node.rect, node.scale, node.alpha, node.tint, node.clipped, node.clip};
        node.graphic->AppendDraw(list, context);
    }
    return list;
}

UIDrawList BuildDrawList() {
    return Runtime::Current().Get<EventSystem>().BuildDrawList();
}

}  // namespace engine
