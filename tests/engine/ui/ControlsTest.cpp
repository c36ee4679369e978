// Sticks, sliders and scroll lists under pointer drags.

#include <array>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"

using namespace engine;
using ui_test::UiTest;

namespace {

// Places a 200 px stick at (300, 300) under a Hud object that covers the 1920 x 1080 screen
// exactly, so positions under the Hud equal screen pixels and a test can hide either the stick or
// its parent. `releases` counts the stick's onRelease calls.
struct StickTest : UiTest {
    Joystick* stick = nullptr;
    RectTransform* hud = nullptr;
    int releases = 0;

    void SetUp() override {
        UiTest::SetUp();
        hud = &Element("Hud", {960, 540}, {1920, 1080});
        RectTransform& rt = Panel("MoveStick", {300, 300}, {200, 200}, &hud->transform());  // radius 100 px
        stick = &rt.gameObject().AddComponent<Joystick>();
        stick->onRelease.push_back([this] { ++releases; });
    }
    // The runtime, and with it the stick, outlives this fixture's members: its release on tear-down
    // must not reach them.
    void TearDown() override {
        stick->onRelease.clear();
        UiTest::TearDown();
    }
};

// One drag and the axes it must give. `expected` is measured in stick radii, so with the 100 px
// radius a drag of 50 px reads as 0.5.
struct StickCase {
    const char* what;
    Vector2 drag;  // pixels from the stick's centre
    Joystick::AxisOptions axes;
    bool snapX, snapY;
    Vector2 expected;
};

}  // namespace

TEST_F(StickTest, AxesFollowTheDragWithClampingAndSnapping) {
    using A = Joystick::AxisOptions;
    // Worked rows: (100, 100) px is (1, 1) in radii with length 1.414, and scaling it back to
    // length 1 gives 0.7071 on each axis. With both snaps on, (100, 30) drops its small y to 0,
    // while (-40, 45) is near enough to a diagonal to give a full -1 and 1. With snapX alone, the
    // x of (20, 60) falls to 0 and y keeps its plain 0.6.
    const std::array<StickCase, 8> cases{{
        {"half right", {50, 0}, A::Both, false, false, {0.5f, 0}},
        {"past the rim clamps", {300, 0}, A::Both, false, false, {1, 0}},
        {"diagonal clamps to the circle", {100, 100}, A::Both, false, false, {0.7071f, 0.7071f}},
        {"down-left inside", {-30, -40}, A::Both, false, false, {-0.3f, -0.4f}},
        {"snapped near horizontal", {100, 30}, A::Both, true, true, {1, 0}},
        {"snapped diagonal", {-40, 45}, A::Both, true, true, {-1, 1}},
        {"snap only x", {20, 60}, A::Both, true, false, {0, 0.6f}},
        {"horizontal only", {50, 80}, A::Horizontal, false, false, {0.5f, 0}},
    }};
    for (const StickCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one stick, so each writes all three options and inherits nothing from the
        // row before.
        stick->axisOptions = c.axes;
        stick->snapX = c.snapX;
        stick->snapY = c.snapY;
        events().PointerDown({300, 300});
        events().PointerMove(Vector2{300, 300} + c.drag);
        EXPECT_NEAR(stick->Horizontal(), c.expected.x, 1e-3f);
        EXPECT_NEAR(stick->Vertical(), c.expected.y, 1e-3f);
        // Letting go zeroes both axes under every option, which also leaves the stick at rest for
        // the next row.
        events().PointerUp(Vector2{300, 300} + c.drag);
        EXPECT_EQ(stick->Direction(), Vector2::zero);
    }
}

TEST_F(StickTest, HeldPointerKeepsDrivingOutsideAndReleasesOnUp) {
    RectTransform& knob = Element("Knob", {}, {60, 60}, &stick->transform());
    // Element anchors to the parent's bottom-left. With both anchors at the centre and no offset,
    // the knob rests at x 300, and its distance from there shows the deflection.
    knob.anchorMin = knob.anchorMax = {0.5f, 0.5f};
    stick->handle = knob;
    events().PointerDown({310, 300});
    EXPECT_TRUE(stick->isHeld());
    // The pointer is 600 px from the centre, six radii away. The axis stops at 1 and the knob
    // travels only the radius, from 300 to 400.
    events().PointerMove({900, 300});  // far outside the stick's rectangle
    EXPECT_NEAR(stick->Horizontal(), 1.0f, 1e-4f);
    EXPECT_NEAR(knob.GetScreenRect().center().x, 400.0f, 1e-3f);  // the knob rests on the rim
    events().PointerMove({300, 250});
    EXPECT_NEAR(stick->Vertical(), -0.5f, 1e-4f);
    events().PointerUp({300, 250});
    EXPECT_FALSE(stick->isHeld());
    EXPECT_EQ(stick->Direction(), Vector2::zero);
    EXPECT_EQ(releases, 1);
    EXPECT_NEAR(knob.GetScreenRect().center().x, 300.0f, 1e-3f);

    events().PointerDown({900, 900});  // a press elsewhere never moves the stick
    // The same pointer now crosses the stick's centre while still down. A hold starts with a press
    // on the stick, so passing over it changes nothing.
    events().PointerMove({300, 300});
    EXPECT_FALSE(stick->isHeld());
}

TEST_F(StickTest, HidingTheStickOrItsPanelReleasesItAndTheDragStaysDead) {
    // The second pass hides the parent instead of the stick itself. Both ways must give the same
    // single release.
    for (GameObject* hidden : {&stick->gameObject(), &hud->gameObject()}) {
        SCOPED_TRACE(hidden->name);
        // Each pass expects exactly one release, so the count of the pass before must not carry
        // over.
        releases = 0;
        events().PointerDown({300, 300});
        events().PointerMove({380, 300});
        // 80 px of the 100 px radius. Asserted first, so that the zero after hiding cannot come
        // from a stick that never moved.
        ASSERT_NEAR(stick->Horizontal(), 0.8f, 1e-4f);
        hidden->SetActive(false);
        EXPECT_EQ(stick->Direction(), Vector2::zero);
        EXPECT_EQ(releases, 1);
        events().PointerMove({390, 300});
        hidden->SetActive(true);
        events().PointerMove({250, 300});  // the finger is still down, but the stick forgot it
        EXPECT_EQ(stick->Direction(), Vector2::zero);
        EXPECT_FALSE(stick->isHeld());
        // Ends this press, so the next pass begins with a new one on the stick that is active
        // again.
        events().PointerUp({250, 300});
    }
}

TEST_F(StickTest, StickAndButtonWorkWithTwoPointersAtOnce) {
    RectTransform& jumpRt = Panel("Jump", {1700, 300}, {150, 150});
    Button& jump = jumpRt.gameObject().AddComponent<Button>();
    int jumps = 0;
    jump.onClick.push_back([&] { ++jumps; });

    events().PointerDown({300, 300}, 0);
    events().PointerMove({300, 380}, 0);
    // A whole tap by pointer 1 happens while pointer 0 still holds the stick 80 px up. The button
    // must click and the stick must keep its 0.8.
    Tap({1700, 300}, 1);
    events().PointerDown({300, 300}, 2);  // a second finger on the held stick does not take it over
    // Had pointer 2 taken over, this move of 100 px to the left would read as -1 on the horizontal
    // axis.
    events().PointerMove({200, 300}, 2);
    EXPECT_EQ(jumps, 1);
    EXPECT_NEAR(stick->Vertical(), 0.8f, 1e-4f);
    EXPECT_NEAR(stick->Horizontal(), 0.0f, 1e-4f);
    // Only the holding pointer matters for the release: pointer 2 is still down here, and the
    // stick goes to zero all the same.
    events().PointerUp({300, 380}, 0);
    EXPECT_EQ(stick->Direction(), Vector2::zero);
}

TEST_F(StickTest, ScriptedAxesAreClampedAndSnapped) {
    // (3, 4) has length 5, so clamping to the unit circle keeps the direction and gives (0.6,
    // 0.8).
    EXPECT_TRUE(stick->SetStickAxes({3.0f, 4.0f}));
    EXPECT_NEAR(stick->Horizontal(), 0.6f, 1e-4f);
    EXPECT_NEAR(stick->Vertical(), 0.8f, 1e-4f);
    // The flags change after the axes were set and no new input follows, yet Direction() already
    // answers with the snapped values: 0.6 and 0.8 both become 1.
    stick->snapX = stick->snapY = true;
    EXPECT_EQ(stick->Direction(), (Vector2{1, 1}));
}

TEST_F(UiTest, SliderValueFollowsTheDragWithRoundingAndNotifies) {
    // The 400 px width maps to values 0 to 10, so 40 px are one unit, counted from x 400. The
    // height plays no part in the value.
    RectTransform& rt = Panel("Zoom", {600, 500}, {400, 40});  // x from 400 to 800
    auto& slider = rt.gameObject().AddComponent<Slider>();
    slider.minValue = 0.0f;
    slider.maxValue = 10.0f;
    RectTransform& fill = Panel("Fill", {}, {}, &rt.transform());
    fill.StretchToParent();
    slider.fillRect = fill;
    std::vector<float> changes;
    slider.onValueChanged.push_back([&](float v) { changes.push_back(v); });

    events().PointerDown({500, 500});  // a quarter along
    EXPECT_NEAR(slider.value(), 2.5f, 1e-4f);
    events().PointerMove({700, 520});
    EXPECT_NEAR(slider.value(), 7.5f, 1e-4f);
    events().PointerMove({1200, 520});  // beyond the end clamps
    EXPECT_NEAR(slider.value(), 10.0f, 1e-4f);
    events().PointerUp({1200, 520});
    // The fill's width is read after a draw list has been built, here and further down. At value
    // 10 of 10 it covers the full 400 px.
    BuildDrawList();
    EXPECT_NEAR(fill.GetScreenRect().width, 400.0f, 1e-3f);

    slider.wholeNumbers = true;
    events().PointerDown({539, 500});  // 3.475 rounds to 3
    EXPECT_EQ(slider.value(), 3.0f);
    events().PointerUp({539, 500});
    BuildDrawList();
    // The fill shows the rounded value, not the pointer: 3 / 10 of 400 px is 120, although the
    // press was 139 px along.
    EXPECT_NEAR(fill.GetScreenRect().width, 120.0f, 1e-3f);
    // One call for each new value, in order. The two releases happen where the pointer already was
    // and add none.
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 7.5f, 10.0f, 3.0f}));

    slider.SetValue(3.0f);  // no change, no call
    // The value is clamped to minValue before listeners hear of it, so -4 is reported as 0.
    slider.SetValue(-4.0f);
    EXPECT_EQ(changes.back(), 0.0f);
}

TEST_F(UiTest, ScrollListStacksItemsClipsThemAndADragDoesNotClick) {
    RectTransform& listRt = Panel("List", {500, 500}, {300, 250});  // y from 375 to 625
    auto& list = listRt.gameObject().AddComponent<ScrollList>();
    list.spacing = 10.0f;
    std::vector<int> clicked;
    std::vector<GameObject*> items;
    for (int i = 0; i < 5; ++i) {
        // The items bring only a height of 100. Their width and place come from the list, and the
        // taps at x 500 below depend on that.
        RectTransform& item = Panel("Item" + std::to_string(i), {}, {0, 100}, &listRt.transform());
        // `i` is captured by value because the callback runs long after this pass of the loop is
        // over.
        item.gameObject().AddComponent<Button>().onClick.push_back([&clicked, i] { clicked.push_back(i); });
        items.push_back(&item.gameObject());
    }
    Destroy(*items[4]);  // leaving this frame: takes no space any more

    BuildDrawList();
    EXPECT_NEAR(list.contentHeight(), 4 * 100.0f + 3 * 10.0f, 1e-3f);
    // Item 1 starts below item 0 and one gap: 625 - 100 - 10 = 515.
    EXPECT_NEAR(items[1]->GetComponent<RectTransform>()->GetScreenRect().yMax(), 625.0f - 110.0f, 1e-3f);

    Tap({500, 600});
    Tap({500, 400});  // item 2 spans 305..405 but shows only above the list's bottom edge at 375
    EXPECT_EQ(clicked, (std::vector<int>{0, 2}));
    // y 350 is inside item 2's span but below the list's edge, so the clipped part must not catch
    // the pointer, and nothing else lies there.
    EXPECT_EQ(events().RaycastTop({500, 350}), nullptr);

    clicked.clear();
    events().PointerDown({500, 600});
    events().PointerMove({500, 700});
    events().PointerMove({500, 600});  // back over the pressed item: still a drag, not a click
    events().PointerUp({500, 600});
    EXPECT_TRUE(clicked.empty());
    events().PointerDown({500, 600});
    events().PointerMove({500, 700});
    events().PointerMove({500, 900});  // pulls the list up by 300, clamped to 430 - 250 = 180
    events().PointerUp({500, 900});
    EXPECT_TRUE(clicked.empty());
    EXPECT_NEAR(list.scrollOffset(), 180.0f, 1e-3f);
    // Scrolled up by 180, item 3 has moved from 195..295 to 375..475 and now lies under y 400,
    // where item 2 was before.
    Tap({500, 400});
    EXPECT_EQ(clicked, (std::vector<int>{3}));
}
