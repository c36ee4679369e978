#pragma once
// UiDrawer: Dear ImGui set up for the game's UI, drawing the UI model's draw list (engine/ui) at its
// rectangles, plus the front end's own labels (the pause notice).
//
// Fonts: a CJK font (Latin, Latin-1 and Japanese), rasterised at the pixel size each text is shown at,
// so small labels and large titles are both sharp. Before a frame is drawn the drawer looks at every
// text in it: a size step or a character not yet in the atlas rebuilds the atlas with it first, so no
// text is ever drawn stretched or with missing glyphs. Each size step holds only the characters shown
// at that size, which keeps the atlas small.
//
// Pictures: the model names sprites; a sprite with a picture file under the assets folder
// (PictureCache) is drawn as that picture tinted by its colour; any other is drawn as its colour,
// with names containing "circle", "round" or "knob" drawn as a filled ellipse.

#include <filesystem>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/desktop/PictureCache.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIDrawList.h"

struct ImFont;
struct ImDrawList;
struct SDL_Window;

namespace desktop {

struct UiFontDef {
    std::filesystem::path file = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    int faceIndex = 0;  // the Japanese face of the collection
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
    /// `overlay`, when not empty, is a line of front-end figures drawn small in the top-left corner;
    /// `warning`, when not empty, a lasting message in its strip (WarningPlace).
    void Draw(const engine::UIDrawList& list, const std::string& notice, const std::string& overlay = {},
              const std::string& warning = {});

    /// Where a notice of `text` size goes on a `display` (window pixels, origin top-left): centred
    /// across, in the upper part of the screen, so the crosshair in the middle stays clear.
    static engine::Rect NoticePlace(engine::Vector2 display, engine::Vector2 text);
    /// Where a lasting warning (progress not being saved) goes: a strip along the bottom edge between
    /// the HUD's sticks, clear of every HUD control at any window shape (window pixels, top-left).
    static engine::Rect WarningPlace(engine::Vector2 display);
    /// The atlas size step a text of `pixels` is rasterised at: the nearest step at or above it, so a
    /// text is drawn at its size or shrunk by less than a seventh, never stretched.
    static int SizeStep(float pixels);

  private:
    void BuildFonts();
    /// Notes the characters and size steps of this frame's texts; rebuilds the atlas when any is new.
    /// A label the front end draws itself, and its size in pixels.
    struct FrontText {
        const std::string& text;
        float size;
    };
    void PrepareFonts(const engine::UIDrawList& list, std::initializer_list<FrontText> front);
    void DrawWarning(ImDrawList& dl, const engine::Rect& box, float size, const std::string& text);
    bool Want(const std::string& text, float pixels);
    ImFont* FontFor(float pixels) const;
    void DrawItem(ImDrawList& dl, const engine::UIDrawList& list, const engine::UIDrawItem& item);
    void DrawRect(ImDrawList& dl, const engine::UIDrawList& list, const engine::UIDrawItem& item);
    void DrawRadial(ImDrawList& dl, const engine::UIDrawList& list, const engine::UIDrawItem& item);
    void DrawText(ImDrawList& dl, const engine::UIDrawList& list, const engine::UIDrawItem& item);

    UiFontDef fontDef_;
    bool started_ = false;
    std::map<int, std::set<unsigned>> wanted_;  // size step (pixels) -> code points shown at it
    PictureCache pictures_;
    std::map<int, ImFont*> fonts_;                     // size step -> its font in the atlas
    std::vector<std::vector<unsigned short>> ranges_;  // glyph ranges; the atlas reads them while it builds
};

}  // namespace desktop
