// The flattened draw list the front end renders.

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UnmaskOverlay.h"

using namespace engine;
using ui_test::ExpectRect;
using ui_test::UiTest;

TEST_F(UiTest, DrawListKeepsHierarchyOrderAndCarriesLookAndLayout) {
    RectTransform& bar = Panel("LifeBar", {300, 100}, {400, 40});
    Image& fill = *bar.gameObject().GetComponent<Image>();
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillAmount = 0.25f;
    fill.color = Color::green;
    RectTransform& label = Element("Money", {}, {}, &bar.transform());
    label.StretchToParent();
    Text& text = label.gameObject().AddComponent<Text>();
    text.text = "1200\nYEN";
    text.fontSize = 20.0f;
    // The group sits on the canvas root, so its alpha reaches the graphics below: the bar's opaque
    // green comes out with alpha 0.5.
    canvas->gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    Screen::SetSize(960, 540);
    canvas->scaleWithScreenSize = true;  // half scale

    const UIDrawList list = BuildDrawList();
    // The parent comes before its child, so the bar is painted first and the label over it. The
    // canvas root has no graphic and adds no item.
    ASSERT_EQ(list.items.size(), 2u);
    const UIDrawItem& barItem = list.items[0];
    EXPECT_EQ(barItem.objectName, "LifeBar");
    // The bar is (100, 80, 400, 40) in canvas units and (50, 40, 200, 20) at half scale. A quarter
    // of the 200 px width stays filled, which is 50.
    ExpectRect(barItem.FilledRect(), 50, 40, 50, 20);
    EXPECT_NEAR(barItem.color.a, 0.5f, 1e-5f);
    const UIDrawItem& textItem = list.items[1];
    EXPECT_EQ(textItem.kind, UIDrawItem::Kind::Text);
    EXPECT_EQ(textItem.text, "1200\nYEN");
    EXPECT_NEAR(textItem.fontSize, 10.0f, 1e-5f);
    // ToWindow turns y around: the label's top edge is 60 px above the bottom of the screen, so it
    // starts 540 - 60 = 480 px from the top.
    ExpectRect(list.ToWindow(textItem.rect), 50, 540 - 60, 200, 20);
}

TEST_F(UiTest, PressedAndDisabledButtonsAreTinted) {
    RectTransform& rt = Panel("Ok", {200, 200}, {100, 100});
    Button& b = rt.gameObject().AddComponent<Button>();
    events().PointerDown({200, 200});
    // The list is built while the pointer is still down, because the pressed tint lasts only that
    // long.
    EXPECT_EQ(BuildDrawList().items[0].color, b.pressedColor);
    events().PointerUp({200, 200});
    b.interactable = false;
    EXPECT_EQ(BuildDrawList().items[0].color, b.disabledColor);
}

TEST_F(UiTest, OverlayDrawsAroundItsOpenHolesOnly) {
    RectTransform& maskRt = Element("Mask", {50, 50}, {100, 100});
    auto& mask = maskRt.gameObject().AddComponent<UnmaskOverlay>();
    mask.AddHole(Element("Hole", {50, 50}, {20, 20}, &maskRt.transform()));
    const UIDrawList list = BuildDrawList();
    float area = 0.0f;
    for (const UIDrawItem& item : list.items) {
        area += item.rect.width * item.rect.height;
        // No piece may overlap the hole, and the areas must add up to 10000 - 400 = 9600. A gap
        // between pieces would make the sum too small, pieces lying over each other too large.
        EXPECT_FALSE(item.rect.Overlaps({40, 40, 20, 20}));
    }
    EXPECT_NEAR(area, 100.0f * 100.0f - 20.0f * 20.0f, 1e-2f);
    EXPECT_EQ(list.items.size(), 4u);  // below, left, right, above
}
