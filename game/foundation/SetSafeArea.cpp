/*
 * Turns the safe area's pixel rectangle into anchor fractions, from Awake and again on any later
 * call that finds a changed area.
 */
#include "game/foundation/SetSafeArea.h"

#include "engine/platform/Device.h"
#include "engine/ui/Screen.h"

namespace game {

void SetSafeArea::Awake() {
    if (engine::Device::platform() != kSafeAreaPlatform) {
        return;
    }
    panel = GetComponent<engine::RectTransform>();
    ApplySafeArea();
}

void SetSafeArea::ApplySafeArea() {
    const engine::Rect area = engine::Screen::safeArea();
    if (!panel || area == lastSafeArea) {
        return;
    }
    lastSafeArea = area;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // An area at x 50, 900 wide, on a 1000-pixel screen gives x anchors 0.05 and 0.95.
    panel->anchorMin = {area.x / w, area.y / h};
    panel->anchorMax = {(area.x + area.width) / w, (area.y + area.height) / h};
}

}  // namespace game
