// Rectangles from anchors, pivots, canvas scaling, the safe area and world-space projection.

#include <array>

#include "UiFixture.h"
#include "engine/math/Quaternion.h"

using namespace engine;
using ui_test::ExpectRect;
using ui_test::UiTest;

namespace {

// One set of layout inputs and the rectangle it must give, as bottom-left corner and size in
// pixels with y pointing up.
struct LayoutCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // inside a parent at (100, 200) of 400 x 300
};

// Two rows traced: stretched, the anchors span the parent's 400 x 300, sizeDelta (-20, -40) makes
// it 380 x 260, and the centred pivot splits the loss into insets of 10 and 20. In the last row
// the anchor point is (300, 350) and the offset puts the pivot at (305, 355); pivot (0, 1) is the
// top-left corner, so the bottom edge lies 100 lower at 255.
const std::array<LayoutCase, 6> kCases{{
    {"centred fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 325, 100, 50}},
    {"bottom-left corner, pivot at corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 40}, {110, 220, 50, 40}},
    {"top-right corner, pivot at corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {50, 40}, {440, 440, 50, 40}},
    {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 220, 380, 260}},
    {"top bar stretched across", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {100, 440, 400, 60}},
    {"pivot offsets the position",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 1},
     {5, 5},
     {100, 100},
     {305, 255, 100, 100}},
}};

}  // namespace

TEST_F(UiTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    // Centre (300, 350) less half of 400 x 300 gives the corner (100, 200) that the table counts
    // on.
    RectTransform& parent = Element("Parent", {300, 350}, {400, 300});
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // Element's own anchors, pivot, position and size are all overwritten below, so each row
        // is laid out by its own values alone.
        RectTransform& rt = Element(c.what, {}, {}, &parent.transform());
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.anchoredPosition;
        rt.sizeDelta = c.sizeDelta;
        const Rect r = rt.GetScreenRect();
        ExpectRect(r, c.expected.x, c.expected.y, c.expected.width, c.expected.height);
    }
}

TEST_F(UiTest, ScaleWithScreenSizeBlendsWidthAndHeight) {
    canvas->scaleWithScreenSize = true;
    canvas->referenceResolution = {1920, 1080};
    struct Case {
        int w, h;
        float match, scale;
    };
    // The ratios are screen size over reference size: 1920 x 540 gives 1 for the width and 0.5 for
    // the height, and `match` moves the scale from the first towards the second.
    const std::array<Case, 4> cases{{
        {960, 540, 0.5f, 0.5f},      // same aspect: every match gives the ratio
        {1920, 540, 0.0f, 1.0f},     // match width
        {1920, 540, 1.0f, 0.5f},     // match height
        {1920, 540, 0.5f, 0.7071f},  // halfway in log space: sqrt(1 * 0.5)
    }};
    RectTransform& button = Element("Button", {}, {200, 100});
    // With anchors and pivot in the same corner and no offset, the button's right edge is the
    // screen's right edge whatever the scale.
    button.anchorMin = button.anchorMax = button.pivot = {1, 0};  // bottom-right corner
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-3f);
        const Rect r = button.GetScreenRect();
        EXPECT_NEAR(r.xMax(), static_cast<float>(c.w), 1e-3f);  // stays in the corner at any size
        EXPECT_NEAR(r.width, 200.0f * c.scale, 1e-2f);
    }
}

TEST_F(UiTest, ShrinkFitsTheWholeReferenceInsideTheSafeAreaAtAnyAspect) {
    canvas->scaleWithScreenSize = true;
    canvas->referenceResolution = {1920, 1080};
    canvas->screenMatchMode = Canvas::ScreenMatchMode::Shrink;
    struct Case {
        const char* what;
        int w, h;
        Rect safe;
        float scale;
    };
    // The scale is the smaller of the two ratios between safe area and reference. For the notch
    // row these are 960 / 1920 = 0.5 and 1800 / 1080 = 1.67, so 0.5 wins; for 21:9 they are 1.33
    // and 1, so the height wins.
    const std::array<Case, 4> cases{{
        {"16:9", 1920, 1080, {0, 0, 1920, 1080}, 1.0f},
        {"4:3: the width decides", 1440, 1080, {0, 0, 1440, 1080}, 0.75f},
        {"21:9: the height decides", 2560, 1080, {0, 0, 2560, 1080}, 1.0f},
        {"portrait with a notch: the safe width decides", 1080, 1920, {0, 60, 960, 1800}, 0.5f},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen::SetSize(c.w, c.h);
        // Must follow SetSize, because a resize makes the whole screen safe again and would
        // discard this rectangle.
        Screen::SetSafeArea(c.safe);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
    }
}

TEST_F(UiTest, PanelAnchoredToTheSafeAreaKeepsChildrenInsideIt) {
    Screen::SetSize(2436, 1125);
    Screen::SetSafeArea({132, 63, 2172, 1062});  // notch on the left, rounded corners
    const Rect safe = Screen::safeArea();
    RectTransform& panel = Element("SafeArea", {}, {});
    // Anchors are fractions of the parent, here the full screen, so the safe area's pixels are
    // divided by the screen size. With sizeDelta and offset at zero the panel covers exactly the
    // span between the anchors.
    panel.anchorMin = {safe.x / 2436.0f, safe.y / 1125.0f};
    panel.anchorMax = {safe.xMax() / 2436.0f, safe.yMax() / 1125.0f};
    panel.sizeDelta = Vector2::zero;
    panel.anchoredPosition = Vector2::zero;
    ExpectRect(panel.GetScreenRect(), 132, 63, 2172, 1062);

    RectTransform& corner = Element("TopLeftButton", {}, {80, 80}, &panel.transform());
    corner.anchorMin = corner.anchorMax = corner.pivot = {0, 1};
    // The safe area reaches up to 63 + 1062 = 1125, the top of the screen, so the button's lower
    // edge is 80 px below that, and its left edge is at the notch's 132.
    ExpectRect(corner.GetScreenRect(), 132, 1125 - 80, 80, 80);

    Screen::SetSize(800, 600);  // resizing makes the whole screen safe again
    ExpectRect(Screen::safeArea(), 0, 0, 800, 600);
}

TEST_F(UiTest, WorldSpaceLabelSitsAtItsProjectedPointAndHidesBehindTheCamera) {
    GameObject& cam = GameObject::Create("Camera");
    cam.transform().SetPosition({0, 1, -10});
    GameObject& labelRoot = GameObject::Create("Label");
    labelRoot.transform().SetPosition({0, 1, 0});  // straight ahead, 10 m away
    auto& rt = labelRoot.AddComponent<RectTransform>();
    rt.sizeDelta = {200, 50};
    auto& world = labelRoot.AddComponent<Canvas>();
    world.renderMode = Canvas::RenderMode::WorldSpace;
    // The projection takes its viewpoint from a plain transform, and the field of view is set on
    // the canvas itself.
    world.worldCamera = cam.transform();
    world.cameraFieldOfView = 90.0f;  // focal length = half the screen height = 540 px
    world.worldUnitSize = 0.01f;
    labelRoot.AddComponent<Image>();

    // Pixels per canvas unit: 0.01 m per unit times the focal length of 540 px, divided by the
    // depth of 10 m, is 0.54. Twice the distance would halve it.
    EXPECT_NEAR(world.ScaleFactor(), 0.01f * 540.0f / 10.0f, 1e-4f);
    const Rect r = rt.GetScreenRect();
    EXPECT_NEAR(r.center().x, 960.0f, 1e-2f);
    EXPECT_NEAR(r.center().y, 540.0f, 1e-2f);
    EXPECT_NEAR(r.width, 200.0f * 0.54f, 1e-2f);

    labelRoot.transform().SetPosition({5, 1, 0});  // 5 m to the right at 10 m depth: 270 px right
    EXPECT_NEAR(rt.GetScreenRect().center().x, 960.0f + 270.0f, 1e-2f);

    // After the half turn the depth is negative. Dividing by it would still give a point, mirrored
    // through the screen centre, so the label has to be dropped by its depth.
    cam.transform().SetRotation(Quaternion::Euler(0, 180, 0));  // looking away
    EXPECT_EQ(BuildDrawList().FindByObject("Label"), nullptr);
    EXPECT_EQ(events().RaycastTop({960, 540}), nullptr);
}
