// The pause notice and the crosshair: at every screen shape the notice stays clear of the crosshair
// the HUD shows in the middle.

#include <gtest/gtest.h>

#include <algorithm>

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

}  // namespace
