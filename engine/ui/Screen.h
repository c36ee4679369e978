#pragma once
// Screen: the size of the game's drawing area, its safe area (the part not covered by notches and
// rounded corners) and its pixel density. The front end sets them when the window opens or resizes;
// tests set them directly. A new runtime starts from 1920 x 1080, the whole screen safe, 96 dpi.
//
// Pixels, origin at the bottom-left corner, x right, y up.

#include "engine/math/Rect.h"

namespace engine {

class Screen {
  public:
    static int width();
    static int height();
    /// Dots per inch; 0 when unknown.
    static float dpi();
    static Rect safeArea();

    /// Resizes the screen; the safe area becomes the whole screen again.
    static void SetSize(int width, int height);
    /// The safe area in pixels; clipped to the screen.
    static void SetSafeArea(const Rect& area);
    static void SetDpi(float dpi);

    /// Whether the game asks to fill the whole display; the front end follows it (false at start).
    static bool fullScreen();
    static void SetFullScreen(bool on);
};

}  // namespace engine
