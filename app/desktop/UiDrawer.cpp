/*
 * Draws a UI draw list, plus optional notice, overlay and warning texts, through Dear ImGui's
 * background draw list. Each frame first collects the sizes and glyphs its texts need, and when
 * something new turns up the whole font atlas is rebuilt and uploaded before ImGui's own frame
 * starts. Items are then painted in list order, each sent to text, radial or rectangle drawing,
 * with the notice, overlay and warning on top. The record of wanted glyphs carries over between
 * frames and the fonts are rebuilt from it, so text can only be drawn at sizes that were requested
 * beforehand. Init must succeed before the first Draw.
 */
#include "app/desktop/UiDrawer.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string_view>

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <imgui_internal.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"

namespace desktop {

using engine::Rect;
using engine::TextAnchor;
using engine::UIDrawItem;
using engine::UIDrawList;

namespace {

ImU32 ToImColor(const engine::Color& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

// The item's rectangle in window pixels (origin top-left, y down).
void WindowCorners(const UIDrawList& list, const Rect& r, ImVec2& min, ImVec2& max) {
    const Rect w = list.ToWindow(r);
    min = ImVec2(w.x, w.y);
    max = ImVec2(w.xMax(), w.yMax());
}

// Looks for the words anywhere in the lowercased name, so "UICircle" matches. The cast to unsigned
// char matters because tolower is undefined for negative values, which the bytes of non-ASCII
// names can be.
bool IsRoundSprite(const std::string& sprite) {
    std::string lower;
    for (char c : sprite) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower.find("circle") != std::string::npos || lower.find("round") != std::string::npos ||
           lower.find("knob") != std::string::npos;
}

// Approximates the ellipse by 48 points, one every 7.5 degrees. At a radius of 100 pixels the flat
// edges miss the true curve by about 0.2 pixels at most.
void EllipseFilled(ImDrawList& dl, ImVec2 min, ImVec2 max, ImU32 color) {
    const ImVec2 c((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
    const float rx = (max.x - min.x) * 0.5f, ry = (max.y - min.y) * 0.5f;
    constexpr int kSteps = 48;
    ImVec2 points[kSteps];
    for (int i = 0; i < kSteps; ++i) {
        const float a = engine::Mathf::PI * 2.0f * static_cast<float>(i) / kSteps;
        points[i] = ImVec2(c.x + rx * std::cos(a), c.y + ry * std::sin(a));
    }
    dl.AddConvexPolyFilled(points, kSteps, color);
}

// A rectangle, or for the sprite "arrow" a triangle pointing up, turned about its centre by the item's
// rotation (counter-clockwise on screen; the window's y points down, so the angle flips).
void TurnedShape(ImDrawList& dl, ImVec2 min, ImVec2 max, const UIDrawItem& item) {
    const ImVec2 c((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
    const float hx = (max.x - min.x) * 0.5f, hy = (max.y - min.y) * 0.5f;
    const float a = -item.rotation * engine::Mathf::Deg2Rad;
    const float cs = std::cos(a), sn = std::sin(a);
    // Turns an offset from the centre and returns the window position. For a rotation of 90, a is
    // -90 degrees, so cs is 0 and sn is -1, and the arrow's tip (0, -hy) lands at (-hy, 0): it
    // points left, a quarter turn counter-clockwise.
    auto at = [&](float x, float y) { return ImVec2(c.x + x * cs - y * sn, c.y + x * sn + y * cs); };
    const ImU32 color = ToImColor(item.color);
    if (item.sprite == "arrow") {
        dl.AddTriangleFilled(at(0.0f, -hy), at(hx, hy), at(-hx, hy), color);
    } else {
        dl.AddQuadFilled(at(-hx, -hy), at(hx, -hy), at(hx, hy), at(-hx, hy), color);
    }
}

// Horizontal place of a line: 0 left, 1 centre, 2 right; vertical place of the block likewise.
int Column(TextAnchor a) {
    // Column and Row rely on the enum numbering the anchors row by row from the top left, three to
    // a row: value 5 gives column 2 and row 1, the right end of the middle row.
    return static_cast<int>(a) % 3;
}
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}

}  // namespace

UiDrawer::UiDrawer(UiFontDef font) : fontDef_(std::move(font)) {}

// The backends are shut down while the ImGui context they work on still exists. Without a
// successful Init there is nothing to release here.
UiDrawer::~UiDrawer() {
    if (!started_) {
        return;
    }
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool UiDrawer::Init(SDL_Window* window, void* glContext) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from writing its settings and log files to disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext) || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
        ImGui::DestroyContext();
        return false;
    }
    started_ = true;
    Want("", 32.0f);  // an atlas from the start, before any text is shown
    BuildFonts();
    return true;
}

namespace {

// Atlas size steps, pixels: each is at most a seventh above the one below.
constexpr int kSizeSteps[] = {10, 11, 12, 13, 14, 16, 18,  20,  22,  24,  27,  30,  33,  37,  41,  46,
                              51, 57, 64, 72, 80, 90, 100, 112, 125, 140, 157, 176, 197, 220, 246, 275};

// Every size step holds printable ASCII, so numbers and Latin labels never wait for a rebuild.
constexpr unsigned kAsciiFirst = 0x20, kAsciiLast = 0x7E;

}  // namespace

int UiDrawer::SizeStep(float pixels) {
    for (int step : kSizeSteps) {
        if (static_cast<float>(step) >= pixels - 0.01f) {
            return step;
        }
    }
    return kSizeSteps[std::size(kSizeSteps) - 1];
}

// Rebuilds the whole atlas from wanted_, one font per size step. Clearing io.Fonts destroys the
// old ImFont objects, so fonts_ is emptied with it and no pointer from before the call may be
// kept.
void UiDrawer::BuildFonts() {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    io.Fonts->TexDesiredWidth = 4096;
    fonts_.clear();
    ranges_.clear();
    std::error_code ec;
    const bool haveFile = std::filesystem::exists(fontDef_.file, ec);
    for (const auto& [step, glyphs] : wanted_) {
        // ImGui keeps only the pointer to a font's ranges and reads them in Build, so the arrays
        // live in a member that outlasts this loop.
        std::vector<unsigned short>& ranges = ranges_.emplace_back();
        ranges = {static_cast<unsigned short>(kAsciiFirst), static_cast<unsigned short>(kAsciiLast)};
        // Ranges are inclusive first and last pairs closed by a zero, so a single glyph is its own
        // pair: wanting 0x3042 gives 0x20, 0x7E, 0x3042, 0x3042, 0. Want admits nothing above
        // 0xFFFF, so the cast loses no bits.
        for (unsigned c : glyphs) {
            ranges.push_back(static_cast<unsigned short>(c));
            ranges.push_back(static_cast<unsigned short>(c));
        }
        ranges.push_back(0);
        ImFont* font = nullptr;
        if (haveFile) {
            ImFontConfig config;
            config.FontNo = fontDef_.faceIndex;
            config.OversampleH = 1;
            config.OversampleV = 1;
            config.PixelSnapH = true;
            font = io.Fonts->AddFontFromFileTTF(fontDef_.file.c_str(), static_cast<float>(step), &config,
                                                ranges.data());
        }
        // The built-in font steps in at the same size, so each wanted step still gets an entry for
        // FontFor to find.
        if (!font) {
            ImFontConfig config;
            config.SizePixels = static_cast<float>(step);
            font = io.Fonts->AddFontDefault(&config);
        }
        fonts_[step] = font;
    }
    if (!haveFile) {
        engine::Log::Warning("UI font '", fontDef_.file.string(), "' not found; Japanese text will not show");
    }
    io.Fonts->Build();
}

// Records the size step and the glyphs of a text, and returns true when either is new, meaning the
// current atlas must be rebuilt. Nearby sizes share a step, so 31 and 32 both count as 33.
bool UiDrawer::Want(const std::string& text, float pixels) {
    auto [entry, newStep] = wanted_.try_emplace(SizeStep(pixels));
    bool added = newStep;
    const char* p = text.c_str();
    const char* end = p + text.size();
    while (p < end) {
        unsigned c = 0;
        const int bytes = ImTextCharFromUtf8(&c, p, end);
        // A decode that consumes nothing would loop forever, so the rest of the text is given up.
        if (bytes <= 0) {
            break;
        }
        p += bytes;
        // Control characters such as line breaks have no glyph to load, code points above 0xFFFF
        // do not fit the 16-bit ranges, and printable ASCII is in every step already.
        if (c < 0x20 || c > 0xFFFF || (c >= kAsciiFirst && c <= kAsciiLast)) {
            continue;
        }
        // Asked for once per size: a glyph the font lacks stays missing instead of rebuilding again.
        added |= entry->second.insert(c).second;
    }
    return added;
}

// Must see every text that will be drawn this frame. The test on items mirrors the early return in
// DrawText, so whatever passes there has its size ready.
void UiDrawer::PrepareFonts(const UIDrawList& list, std::initializer_list<FrontText> front) {
    bool rebuild = false;
    for (const UIDrawItem& item : list.items) {
        if (item.kind == UIDrawItem::Kind::Text && !item.text.empty() && item.fontSize > 0.0f) {
            // The |= always evaluates Want, so all texts are recorded even after the first new
            // glyph and one rebuild covers the whole frame.
            rebuild |= Want(item.text, item.fontSize);
        }
    }
    for (const FrontText& label : front) {
        if (!label.text.empty()) {
            rebuild |= Want(label.text, label.size);
        }
    }
    if (!rebuild) {
        return;
    }
    BuildFonts();
    // The texture on the GPU still holds the old layout, while the rebuilt fonts carry new texture
    // coordinates, so it has to be replaced before anything is drawn.
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
}

// The lookup throws for a step that was never requested.
ImFont* UiDrawer::FontFor(float pixels) const {
    return fonts_.at(SizeStep(pixels));  // PrepareFonts made every size of the frame
}

void UiDrawer::Draw(const UIDrawList& list, const std::string& notice, const std::string& overlay,
                    const std::string& warning) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();  // sets the display size
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // Sizes are worked out once, ahead of PrepareFonts, and reused for drawing, so both resolve to
    // the same step. The notice takes 7% of the height: 75.6 pixels at 1080, served by the 80
    // step.
    const float noticeSize = engine::Mathf::Max(28.0f, display.y * 0.07f);
    constexpr float kOverlaySize = 18.0f;
    const Rect warningBox = WarningPlace({display.x, display.y});
    const float warningSize = engine::Mathf::Max(12.0f, warningBox.height * 0.38f);
    // The atlas can change only between frames.
    PrepareFonts(list, {{notice, noticeSize}, {overlay, kOverlaySize}, {warning, warningSize}});
    ImGui::NewFrame();
    ImDrawList& dl = *ImGui::GetBackgroundDrawList();
    for (const UIDrawItem& item : list.items) {
        DrawItem(dl, list, item);
    }
    if (!notice.empty()) {
        ImFont* font = FontFor(noticeSize);
        const ImVec2 extent = font->CalcTextSizeA(noticeSize, FLT_MAX, 0.0f, notice.c_str());
        const Rect place = NoticePlace({display.x, display.y}, {extent.x, extent.y});
        // Dims everything painted so far, at 110/255 or about 43% black, so the notice stands out.
        dl.AddRectFilled(ImVec2(0, 0), display, IM_COL32(0, 0, 0, 110));
        dl.AddText(font, noticeSize, ImVec2(place.x, place.y), IM_COL32(255, 255, 255, 255), notice.c_str());
    }
    if (!overlay.empty()) {
        ImFont* font = FontFor(kOverlaySize);
        const ImVec2 extent = font->CalcTextSizeA(kOverlaySize, FLT_MAX, 0.0f, overlay.c_str());
        // The text starts at (8, 8), so a box from 4 to 12 plus its extent leaves 4 pixels on each
        // side.
        dl.AddRectFilled(ImVec2(4, 4), ImVec2(12 + extent.x, 12 + extent.y), IM_COL32(0, 0, 0, 190));
        dl.AddText(font, kOverlaySize, ImVec2(8, 8), IM_COL32(255, 255, 255, 255), overlay.c_str());
    }
    if (!warning.empty()) {
        DrawWarning(dl, warningBox, warningSize, warning);
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

// White on deep red, wrapped inside its box and cut off at its edge.
void UiDrawer::DrawWarning(ImDrawList& dl, const Rect& box, float size, const std::string& text) {
    const ImVec2 min(box.x, box.y), max(box.xMax(), box.yMax());
    const float pad = size * 0.4f;
    dl.AddRectFilled(min, max, IM_COL32(140, 16, 16, 235));
    dl.PushClipRect(min, max, true);
    dl.AddText(FontFor(size), size, ImVec2(min.x + pad, min.y + pad * 0.5f), IM_COL32(255, 255, 255, 255),
               text.c_str(), nullptr, box.width - 2.0f * pad);
    dl.PopClipRect();
}

Rect UiDrawer::WarningPlace(engine::Vector2 display) {
    // The HUD's reference screen is 1920 x 1080 units fitted inside the window; the strip takes the
    // free band along the bottom edge between the two sticks (units 560..1360 across, 8..72 up).
    const float scale = engine::Mathf::Min(display.x / 1920.0f, display.y / 1080.0f);
    // At 1920 x 1080 the scale is 1 and the box is 800 x 64 at (560, 1008), ending 8 pixels above
    // the bottom. At 1280 x 1024 the width decides: the scale is 2/3 and the box about 533 pixels
    // wide, still centred.
    return {display.x * 0.5f - 400.0f * scale, display.y - 72.0f * scale, 800.0f * scale, 64.0f * scale};
}

Rect UiDrawer::NoticePlace(engine::Vector2 display, engine::Vector2 text) {
    constexpr float kCentreFromTop = 0.3f;  // of the height; the crosshair is at 0.5
    // The text's middle, not its top, sits at 30% of the height: text 76 pixels high on a 1080
    // screen starts at 324 - 38 = 286.
    return {(display.x - text.x) * 0.5f, display.y * kCentreFromTop - text.y * 0.5f, text.x, text.y};
}

// Transparent items leave before the clip rectangle is pushed, which keeps push and pop paired.
// The text kind is tested first, so a text's fill method has no effect.
void UiDrawer::DrawItem(ImDrawList& dl, const UIDrawList& list, const UIDrawItem& item) {
    if (item.color.a <= 0.0f) {
        return;
    }
    if (item.clipped) {
        ImVec2 min, max;
        WindowCorners(list, item.clip, min, max);
        dl.PushClipRect(min, max, true);
    }
    if (item.kind == UIDrawItem::Kind::Text) {
        DrawText(dl, list, item);
    } else if (item.fillMethod == engine::FillMethod::Radial360) {
        DrawRadial(dl, list, item);
    } else {
        DrawRect(dl, list, item);
    }
    if (item.clipped) {
        dl.PopClipRect();
    }
}

void UiDrawer::DrawRect(ImDrawList& dl, const UIDrawList& list, const UIDrawItem& item) {
    ImVec2 min, max;
    WindowCorners(list, item.FilledRect(), min, max);
    if (max.x <= min.x || max.y <= min.y) {
        return;
    }
    // The order decides what wins: an arrow or a turned item is drawn as a flat shape without
    // looking for a picture, a picture beats the round names, and a plain rectangle is the last
    // resort.
    if (item.sprite == "arrow" || std::fabs(item.rotation) > 0.01f) {
        TurnedShape(dl, min, max, item);
    } else if (const GLuint picture =
                   pictures_.Get(engine::Runtime::Current().def().assetsDir, item.sprite)) {
        dl.AddImage(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(picture)), min, max,
                    ImVec2(0, 0), ImVec2(1, 1), ToImColor(item.color));
    } else if (IsRoundSprite(item.sprite)) {
        EllipseFilled(dl, min, max, ToImColor(item.color));
    } else {
        dl.AddRectFilled(min, max, ToImColor(item.color));
    }
}

void UiDrawer::DrawRadial(ImDrawList& dl, const UIDrawList& list, const UIDrawItem& item) {
    const float amount = engine::Mathf::Clamp01(item.fillAmount);
    if (amount <= 0.0f) {
        return;
    }
    ImVec2 min, max;
    WindowCorners(list, item.rect, min, max);
    const ImVec2 c((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
    const float rx = (max.x - min.x) * 0.5f, ry = (max.y - min.y) * 0.5f;
    // Window angles (y down): origin 0 bottom, 1 right, 2 top, 3 left; clockwise on screen is +.
    static constexpr float kStart[4] = {0.5f, 0.0f, -0.5f, 1.0f};
    // The double modulo brings any origin into 0..3, negative ones included: -1 becomes 3, the
    // left side.
    const float start = kStart[((item.fillOrigin % 4) + 4) % 4] * engine::Mathf::PI;
    // With y pointing down, growing angles run clockwise on screen. An amount of 0.25 from the
    // top, clockwise, goes from -90 to 0 degrees and fills the upper right quarter in 16 steps.
    const float sweep = amount * engine::Mathf::PI * 2.0f * (item.fillClockwise ? 1.0f : -1.0f);
    const int steps = engine::Mathf::Max(2, static_cast<int>(64.0f * amount));
    const ImU32 color = ToImColor(item.color);
    auto at = [&](int i) {
        const float a = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
        return ImVec2(c.x + rx * std::cos(a), c.y + ry * std::sin(a));
    };
    for (int i = 0; i < steps; ++i) {
        // Single triangles are used because a sweep beyond half a turn is not convex, which
        // AddConvexPolyFilled would require.
        dl.AddTriangleFilled(c, at(i), at(i + 1), color);
    }
}

void UiDrawer::DrawText(ImDrawList& dl, const UIDrawList& list, const UIDrawItem& item) {
    if (item.text.empty() || item.fontSize <= 0.0f) {
        return;
    }
    ImFont* font = FontFor(item.fontSize);
    ImVec2 min, max;
    WindowCorners(list, item.rect, min, max);
    const float size = item.fontSize;
    // The wrap function expects a factor relative to the font's atlas size: text of 32 pixels in
    // the 33 step gives about 0.97.
    const float scale = size / font->FontSize;
    const float wrap = engine::Mathf::Max(max.x - min.x, size);
    // Lines: the text's own breaks, then word wrap at the rectangle's width.
    std::vector<std::string_view> lines;
    std::string_view rest = item.text;
    while (true) {
        const auto br = rest.find('\n');
        std::string_view line = rest.substr(0, br);
        const char* p = line.data();
        const char* end = p + line.size();
        // The body runs at least once, so an empty line still gets an entry and keeps its height
        // in the block.
        do {
            const char* cut = font->CalcWordWrapPositionA(scale, p, end, wrap);
            // Without this the loop would never advance past a glyph that does not fit.
            if (cut == p) {
                cut = end;  // a single glyph wider than the box
            }
            lines.emplace_back(p, static_cast<std::size_t>(cut - p));
            p = cut;
            // Spaces at a wrap point are dropped so that the continued line starts flush.
            while (p < end && *p == ' ') {
                ++p;
            }
        } while (p < end);
        if (br == std::string_view::npos) {
            break;
        }
        rest = rest.substr(br + 1);
    }
    const float lineHeight = size * 1.15f;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    const int row = Row(item.alignment), column = Column(item.alignment);
    // Three lines at size 20 are 23 pixels each, 69 together; centred in a box 100 high they start
    // 15.5 below its top. A block taller than its box spills over its edges, since only the item's
    // own clip cuts it.
    float y = row == 0 ? min.y : row == 1 ? (min.y + max.y - blockHeight) * 0.5f : max.y - blockHeight;
    const ImU32 color = ToImColor(item.color);
    for (std::string_view line : lines) {
        const char* end = line.data() + line.size();
        const float width = font->CalcTextSizeA(size, FLT_MAX, 0.0f, line.data(), end).x;
        const float x = column == 0 ? min.x : column == 1 ? (min.x + max.x - width) * 0.5f : max.x - width;
        // Half of the extra line height goes above the glyphs, centring them within their line.
        dl.AddText(font, size, ImVec2(x, y + (lineHeight - size) * 0.5f), color, line.data(), end);
        y += lineHeight;
    }
}

}  // namespace desktop
