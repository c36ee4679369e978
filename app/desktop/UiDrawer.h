#pragma once
// UiDrawer: Dear ImGui set up for the game's UI, drawing the UI model's draw list (engine/ui) at its
// rectangles, plus the front end's own labels (the pause notice).
//
// Fonts: a CJK font with Latin, Latin-1 and Japanese glyphs (kana and the common kanji), so English,
// Spanish and Japanese texts all show. Characters that are missing are added on the fly: the atlas is
// rebuilt with them before the next frame.
//
// Pictures: the model names sprites; the drawer has no image files and draws every sprite as its
// colour, with names containing "circle", "round" or "knob" drawn as a filled ellipse.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIDrawList.h"

struct ImFont;
struct ImDrawList;
struct SDL_Window;

namespace desktop {

struct UiFontDef {
    std::filesystem::path file = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    int faceIndex = 0;        // the Japanese face of the collection
    float pixelSize = 32.0f;  // atlas size; texts scale from it
};

class UiDrawer {
  public:
    explicit UiDrawer(UiFontDef font = {});
    ~UiDrawer();
    UiDrawer(const UiDrawer&) = delete;
    UiDrawer& operator=(const UiDrawer&) = delete;

    /// Starts ImGui on the window's GL context; false when a backend cannot start.
    bool Init(SDL_Window* window, void* glContext);
    /// Draws `list` and, if non-empty, a notice over everything, into the bound framebuffer.
    void Draw(const engine::UIDrawList& list, const std::string& notice);

    /// Where a notice of `text` size goes on a `display` (window pixels, origin top-left): centred
    /// across, in the upper part of the screen, so the crosshair in the middle stays clear.
    static engine::Rect NoticePlace(engine::Vector2 display, engine::Vector2 text);

  private:
    void BuildFonts();
    void RebuildIfMissing();
    void DrawItem(ImDrawList& dl, const engine::UIDrawList& list, const engine::UIDrawItem& item);
    void DrawRect(ImDrawList& dl, const engine::UIDrawList& list, const engine::UIDrawItem& item);
    void DrawRadial(ImDrawList& dl, const engine::UIDrawList& list, const engine::UIDrawItem& item);
    void DrawText(ImDrawList& dl, const engine::UIDrawList& list, const engine::UIDrawItem& item);
    void NoteMissing(const std::string& text);

    UiFontDef fontDef_;
    ImFont* font_ = nullptr;
    bool started_ = false;
    std::set<unsigned> extraGlyphs_;  // code points added beyond the standard ranges
    bool rebuild_ = false;
    std::vector<unsigned short> ranges_;
};

}  // namespace desktop
