/*
 * Keeps the screen state in file-level variables that the getters return and the setters bring
 * into range. Call SetSize before SetSafeArea, since a resize discards the old safe area and
 * clipping uses the current size.
 */
#include "engine/ui/Screen.h"

#include "engine/core/StaticReset.h"

namespace engine {

namespace {

constexpr int kDefaultWidth = 1920;
constexpr int kDefaultHeight = 1080;
constexpr float kDefaultDpi = 96.0f;

int g_width = kDefaultWidth;
int g_height = kDefaultHeight;
float g_dpi = kDefaultDpi;
bool g_fullScreen = false;
Rect g_safeArea{0.0f, 0.0f, static_cast<float>(kDefaultWidth), static_cast<float>(kDefaultHeight)};

// SetSize also restores the safe area, so these three calls cover all five variables.
StaticReset resetScreen([] {
    Screen::SetSize(kDefaultWidth, kDefaultHeight);
    Screen::SetDpi(kDefaultDpi);
    Screen::SetFullScreen(false);
});

}  // namespace

int Screen::width() {
    return g_width;
}
int Screen::height() {
    return g_height;
}
float Screen::dpi() {
    return g_dpi;
}
Rect Screen::safeArea() {
    return g_safeArea;
}
bool Screen::fullScreen() {
    return g_fullScreen;
}
void Screen::SetFullScreen(bool on) {
    g_fullScreen = on;
}

void Screen::SetSize(int width, int height) {
    // Zero or negative sizes become 1, so the screen never has an empty side.
    g_width = width > 0 ? width : 1;
    g_height = height > 0 ? height : 1;
    g_safeArea = {0.0f, 0.0f, static_cast<float>(g_width), static_cast<float>(g_height)};
}

void Screen::SetSafeArea(const Rect& area) {
    const float w = static_cast<float>(g_width);
    const float h = static_cast<float>(g_height);
    const float x0 = Mathf::Clamp(area.xMin(), 0.0f, w);
    const float y0 = Mathf::Clamp(area.yMin(), 0.0f, h);
    // The lower bound is x0 rather than 0, so an area off screen shrinks to zero width: x 120 to
    // 150 on a 100-wide screen becomes 100 to 100.
    const float x1 = Mathf::Clamp(area.xMax(), x0, w);
    const float y1 = Mathf::Clamp(area.yMax(), y0, h);
    g_safeArea = Rect::MinMaxRect(x0, y0, x1, y1);
}

void Screen::SetDpi(float dpi) {
    g_dpi = dpi > 0.0f ? dpi : 0.0f;
}

}  // namespace engine
