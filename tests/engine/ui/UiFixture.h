#pragma once
// Small builders for UI trees in tests: a 1920 x 1080 screen and a canvas of one pixel per unit,
// unless a test changes them.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace ui_test {

struct UiTest : ::testing::Test {
    engine::Runtime runtime;
    engine::Canvas* canvas = nullptr;

    void SetUp() override {
        engine::Screen::SetSize(1920, 1080);
        engine::GameObject& root = engine::GameObject::Create("Canvas");
        root.AddComponent<engine::RectTransform>();
        canvas = &root.AddComponent<engine::Canvas>();
        canvas->scaleWithScreenSize = false;
    }

    engine::EventSystem& events() { return runtime.Get<engine::EventSystem>(); }

    /// A fixed-size element centred at `centre` (canvas units from the parent's bottom-left).
    engine::RectTransform& Element(const std::string& name, engine::Vector2 centre, engine::Vector2 size,
                                   engine::Transform* parent = nullptr) {
        engine::GameObject& go = engine::GameObject::Create(name, parent ? parent : &canvas->transform());
        auto& rt = go.AddComponent<engine::RectTransform>();
        rt.anchorMin = rt.anchorMax = engine::Vector2::zero;
        rt.pivot = {0.5f, 0.5f};
        rt.anchoredPosition = centre;
        rt.sizeDelta = size;
        return rt;
    }

    /// An element with an image, so it catches the pointer.
    engine::RectTransform& Panel(const std::string& name, engine::Vector2 centre, engine::Vector2 size,
                                 engine::Transform* parent = nullptr) {
        engine::RectTransform& rt = Element(name, centre, size, parent);
        rt.gameObject().AddComponent<engine::Image>();
        return rt;
    }

    void Tap(engine::Vector2 at, int pointer = 0) {
        events().PointerDown(at, pointer);
        events().PointerUp(at, pointer);
    }
};

inline void ExpectRect(const engine::Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

}  // namespace ui_test
