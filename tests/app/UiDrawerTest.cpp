// The UI drawer's placement and font sizes: the pause notice stays clear of the HUD's crosshair at
// every screen shape, and every text is rasterised at its own size (shrunk a little at most, never
// stretched).

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/desktop/UiDrawer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/content/PlayHud.h"
#include "tests/common/GameRuntime.h"

namespace {

TEST(PauseNoticeTest, StaysClearOfTheCrosshairAtEveryScreenShape) {
    const std::pair<int, int> screens[] = {
        {1920, 1080}, {1440, 1080}, {2560, 1080}, {1080, 1920}, {640, 480}};
    for (auto [w, h] : screens) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        testing_support::GameRuntime game("brakvale-notice");
        engine::Screen::SetSize(w, h);
        game.runtime().BeginBuild();
        game::PlayHud hud = game::BuildPlayHud();
        game.runtime().EndBuild();
        const engine::Transform* crosshair = hud.root->transform().Find("SafeArea/Crosshair");
        ASSERT_NE(crosshair, nullptr);
        const engine::Rect cross =
            crosshair->gameObject().GetComponent<engine::RectTransform>()->GetScreenRect();
        // The drawer's notice: a line of text at 7 % of the height, as wide as the screen at most.
        const float lineHeight = std::max(28.0f, static_cast<float>(h) * 0.07f) * 1.2f;
        const engine::Rect notice = desktop::UiDrawer::NoticePlace(
            {static_cast<float>(w), static_cast<float>(h)}, {static_cast<float>(w), lineHeight});
        const float crossTop = static_cast<float>(h) - cross.yMax();  // window y grows downwards
        EXPECT_LT(notice.yMax(), crossTop)
            << "notice bottom " << notice.yMax() << ", crosshair top " << crossTop;
        EXPECT_GE(notice.yMin(), 0.0f);
        engine::Screen::SetSize(1920, 1080);
    }
}

void CollectPlaced(const engine::Transform& parent, std::vector<const engine::GameObject*>& out) {
    for (const engine::Transform* child : parent.children()) {
        const auto* rt = child->gameObject().GetComponent<engine::RectTransform>();
        if (rt && rt->anchorMin == rt->anchorMax) {
            out.push_back(&child->gameObject());
        } else {
            CollectPlaced(*child, out);
        }
    }
}

TEST(WarningPlaceTest, TheLastingWarningCoversNoHudControlAtAnyScreenShape) {
    const std::pair<int, int> screens[] = {
        {1920, 1080}, {1440, 1080}, {2560, 1080}, {1080, 1920}, {1280, 800}};
    for (auto [w, h] : screens) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        testing_support::GameRuntime game("brakvale-warning");
        engine::Screen::SetSize(w, h);
        game.runtime().BeginBuild();
        game::PlayHud hud = game::BuildPlayHud();
        game.runtime().EndBuild();
        const engine::Rect strip =
            desktop::UiDrawer::WarningPlace({static_cast<float>(w), static_cast<float>(h)});
        // In the HUD's frame (origin bottom-left).
        const engine::Rect box{strip.x, static_cast<float>(h) - strip.yMax(), strip.width, strip.height};
        EXPECT_GE(box.yMin(), 0.0f);
        std::vector<const engine::GameObject*> controls;
        CollectPlaced(hud.root->transform(), controls);
        ASSERT_GT(controls.size(), 10u);
        for (const engine::GameObject* control : controls) {
            const engine::Rect r = control->GetComponent<engine::RectTransform>()->GetScreenRect();
            const bool apart = r.xMax() <= box.xMin() || box.xMax() <= r.xMin() || r.yMax() <= box.yMin() ||
                               box.yMax() <= r.yMin();
            EXPECT_TRUE(apart) << control->name << " lies under the warning";
        }
        engine::Screen::SetSize(1920, 1080);
    }
}

TEST(UiDrawerFontTest, EveryTextSizeHasAnAtlasSizeAtOrJustAboveIt) {
    for (float pixels = 10.0f; pixels <= 275.0f; pixels += 0.25f) {
        const float step = static_cast<float>(desktop::UiDrawer::SizeStep(pixels));
        EXPECT_GE(step, pixels - 0.01f) << pixels;
        EXPECT_LE(step / pixels, 1.15f) << pixels;
    }
    // A 110-unit title on a 1080-pixel screen is drawn from a 112-pixel atlas, not a 32-pixel one.
    EXPECT_EQ(desktop::UiDrawer::SizeStep(110.0f), 112);
}

}  // namespace
