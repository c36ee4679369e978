// Which element a pointer reaches: stacking, raycastTarget, inactive objects, interactable, groups,
// sort order, cut-out overlays, and the click rules.

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/platform/PlatformService.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UnmaskOverlay.h"

using namespace engine;
using ui_test::UiTest;

namespace {

// Notes each click under the button's name. TapAndCollect empties the list before it taps, so its
// result belongs to that one tap; tests that send their own events read `clicks` directly.
struct ButtonHitTest : UiTest {
    std::vector<std::string> clicks;

    Button& MakeButton(const std::string& name, Vector2 centre, Vector2 size, Transform* parent = nullptr) {
        RectTransform& rt = Panel(name, centre, size, parent);
        Button& b = rt.gameObject().AddComponent<Button>();
        // `name` is copied into the callback, since the string passed in may be a temporary that
        // is gone when the click comes.
        b.onClick.push_back([this, name] { clicks.push_back(name); });
        return b;
    }

    std::vector<std::string> TapAndCollect(Vector2 at) {
        clicks.clear();
        Tap(at);
        return clicks;
    }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(ButtonHitTest, TopmostCatcherWinsAndOthersLetThePointerThrough) {
    Button& under = MakeButton("Under", {500, 500}, {400, 400});
    Button& over = MakeButton("Over", {500, 500}, {100, 100});  // later sibling: drawn on top
    EXPECT_EQ(TapAndCollect({500, 500}), Names{"Over"});
    // x 380 is inside Under's 300..700 but left of Over's 450..550.
    EXPECT_EQ(TapAndCollect({380, 500}), Names{"Under"});  // outside the small one
    EXPECT_EQ(TapAndCollect({900, 900}), Names{});

    // Each switch that takes Over out of play is put back after its check, so the next check
    // starts again with Over on top.
    over.GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(TapAndCollect({500, 500}), Names{"Under"});
    over.GetComponent<Image>()->raycastTarget = true;

    over.gameObject().SetActive(false);
    EXPECT_EQ(TapAndCollect({500, 500}), Names{"Under"});
    over.gameObject().SetActive(true);

    // A button that is not interactable still covers what lies below, but does not click.
    over.interactable = false;
    EXPECT_EQ(TapAndCollect({500, 500}), Names{});
    over.interactable = true;

    // A plain image drawn above both blocks them; a label above them does not.
    Panel("Cover", {500, 500}, {50, 50});
    // Cover has an image but no button. It spans 475..525, catches the tap at the centre and
    // leaves nobody to click.
    EXPECT_EQ(TapAndCollect({500, 500}), Names{});
    // x 540 is beside the cover but still within Over, which ends at 550.
    EXPECT_EQ(TapAndCollect({540, 500}), Names{"Over"});
    RectTransform& label = Element("Label", {500, 700}, {400, 100});
    label.gameObject().AddComponent<Text>().text = "over the top edge";
    // The label spans y 650..750 and Under reaches up to 700, so y 690 lies in both. The text lets
    // the pointer through.
    EXPECT_EQ(TapAndCollect({500, 690}), Names{"Under"});
    (void)under;
}

TEST_F(ButtonHitTest, PressOnAChildGraphicReachesTheButtonAbove) {
    Button& b = MakeButton("Buy", {300, 300}, {200, 80});
    // The position counts from the button's bottom-left corner at (200, 260), which puts the
    // icon's centre at (220, 300). Its image catches the pointer, and the press must then find the
    // button on its parent.
    RectTransform& icon = Panel("Icon", {20, 40}, {30, 30}, &b.transform());
    EXPECT_EQ(TapAndCollect(icon.GetScreenRect().center()), Names{"Buy"});
}

TEST_F(ButtonHitTest, ClickNeedsUpOverTheSameButtonAndHoldButtonsReportDownAndUp) {
    Button& b = MakeButton("Sprint", {300, 300}, {100, 100});
    std::vector<std::string> log;
    b.onDown.push_back([&] { log.push_back("down"); });
    b.onUp.push_back([&] { log.push_back("up"); });

    events().PointerDown({300, 300});
    EXPECT_TRUE(b.isPressed());
    events().PointerMove({700, 700});
    events().PointerUp({700, 700});  // dragged off before letting go
    // onUp comes even though the pointer was let go elsewhere; an action held between down and up
    // would otherwise never end. Only the click is dropped.
    EXPECT_EQ(log, (Names{"down", "up"}));
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(b.isPressed());
}

TEST_F(ButtonHitTest, HigherSortOrderCanvasIsOnTopAndGroupsCanLetThrough) {
    MakeButton("Hud", {500, 500}, {200, 200});
    // Created without a parent, the dialog is a root canvas of its own, so sortOrder and not
    // sibling order decides between it and the Hud's canvas.
    GameObject& dialogRoot = GameObject::Create("DialogCanvas");
    dialogRoot.AddComponent<RectTransform>();
    auto& dialog = dialogRoot.AddComponent<Canvas>();
    // Without scaling, one unit is one pixel as on the fixture's canvas, so both buttons really
    // share the centre (500, 500).
    dialog.scaleWithScreenSize = false;
    dialog.sortOrder = 5;
    MakeButton("DialogOk", {500, 500}, {100, 100}, &dialogRoot.transform());
    EXPECT_EQ(TapAndCollect({500, 500}), Names{"DialogOk"});

    dialog.sortOrder = -5;
    EXPECT_EQ(TapAndCollect({500, 500}), Names{"Hud"});
    dialog.sortOrder = 5;

    auto& group = dialogRoot.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    // With blocksRaycasts off the whole dialog lets the pointer through to the Hud.
    EXPECT_EQ(TapAndCollect({500, 500}), Names{"Hud"});
    group.blocksRaycasts = true;
    group.interactable = false;
    // With interactable off the dialog still catches the pointer: its own button does not click,
    // and neither does the Hud below.
    EXPECT_EQ(TapAndCollect({500, 500}), Names{});
}

TEST_F(ButtonHitTest, DarkeningOverlayPassesThePointerOnlyThroughOpenHoles) {
    MakeButton("Aim", {1700, 300}, {150, 150});
    MakeButton("Attack", {1700, 600}, {150, 150});
    RectTransform& maskRect = Element("Mask", {}, {});
    maskRect.StretchToParent();
    auto& mask = maskRect.gameObject().AddComponent<UnmaskOverlay>();
    // The holes are plain elements without an image, so they catch nothing themselves. At 170 px
    // they are a little larger than the 150 px buttons they uncover.
    RectTransform& holeAim = Element("HoleAim", {1700, 300}, {170, 170}, &maskRect.transform());
    RectTransform& holeAttack = Element("HoleAttack", {1700, 600}, {170, 170}, &maskRect.transform());
    mask.AddHole(holeAim);
    mask.AddHole(holeAttack);
    holeAttack.gameObject().SetActive(false);

    EXPECT_EQ(TapAndCollect({1700, 300}), Names{"Aim"});  // inside the open hole
    EXPECT_EQ(TapAndCollect({1700, 600}), Names{});       // its hole is closed: the mask catches it
    EXPECT_EQ(events().RaycastTop({100, 100}), &maskRect.gameObject());

    // The holes stay registered and only their active state changes, so the overlay must look at
    // it for each tap and not just in AddHole.
    holeAim.gameObject().SetActive(false);
    holeAttack.gameObject().SetActive(true);
    EXPECT_EQ(TapAndCollect({1700, 300}), Names{});
    EXPECT_EQ(TapAndCollect({1700, 600}), Names{"Attack"});

    maskRect.gameObject().SetActive(false);  // no darkening: everything is reachable
    EXPECT_EQ(TapAndCollect({1700, 300}), Names{"Aim"});
}

TEST_F(ButtonHitTest, MouseFromTheLatchedInputClicksAButton) {
    auto& platform = runtime.Get<PlatformService>();
    MakeButton("Play", {400, 400}, {200, 100});
    // Setting the pointer only stores its state. The press reaches the button during the following
    // Step, so each change needs a step of its own.
    platform.input().SetPointer({400, 400}, true);
    runtime.Step(1);
    EXPECT_TRUE(FindObjectOfType<Button>()->isPressed());
    // The release is 10 px off in both directions but still inside the button's 300..500 by
    // 350..450, so it counts as a click.
    platform.input().SetPointer({410, 390}, false);
    runtime.Step(1);
    EXPECT_EQ(clicks, Names{"Play"});
}
