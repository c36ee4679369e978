#include "app/desktop/UiDrawer.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <string_view>

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <imgui_internal.h>

#include "engine/core/Log.h"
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

bool IsRoundSprite(const std::string& sprite) {
    std::string lower;
    for (char c : sprite) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower.find("circle") != std::string::npos || lower.find("round") != std::string::npos ||
           lower.find("knob") != std::string::npos;
}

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
    return static_cast<int>(a) % 3;
}
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}

}  // namespace

UiDrawer::UiDrawer(UiFontDef font) : fontDef_(std::move(font)) {}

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
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext) || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
        ImGui::DestroyContext();
        return false;
    }
    started_ = true;
    BuildFonts();
    return true;
}

void UiDrawer::BuildFonts() {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    io.Fonts->TexDesiredWidth = 4096;
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesJapanese());  // Latin, Latin-1, kana, common kanji
    static const ImWchar kSymbols[] = {0x2000, 0x206F, 0x2190, 0x21FF, 0x2460, 0x24FF, 0x25A0, 0x26FF, 0};
    builder.AddRanges(kSymbols);
    for (unsigned c : extraGlyphs_) {
        builder.AddChar(static_cast<ImWchar>(c));
    }
    ImVector<ImWchar> built;
    builder.BuildRanges(&built);
    ranges_.assign(built.begin(), built.end());

    font_ = nullptr;
    std::error_code ec;
    if (std::filesystem::exists(fontDef_.file, ec)) {
        ImFontConfig config;
        config.FontNo = fontDef_.faceIndex;
        config.OversampleH = 1;
        config.OversampleV = 1;
        config.PixelSnapH = true;
        font_ =
            io.Fonts->AddFontFromFileTTF(fontDef_.file.c_str(), fontDef_.pixelSize, &config, ranges_.data());
    }
    if (!font_) {
        engine::Log::Warning("UI font '", fontDef_.file.string(), "' not found; Japanese text will not show");
        ImFontConfig config;
        config.SizePixels = fontDef_.pixelSize;
        font_ = io.Fonts->AddFontDefault(&config);
    }
    io.Fonts->Build();
}

void UiDrawer::RebuildIfMissing() {
    if (!rebuild_) {
        return;
    }
    rebuild_ = false;
    BuildFonts();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
}

void UiDrawer::NoteMissing(const std::string& text) {
    const char* p = text.c_str();
    const char* end = p + text.size();
    while (p < end) {
        unsigned c = 0;
        const int bytes = ImTextCharFromUtf8(&c, p, end);
        if (bytes <= 0) {
            break;
        }
        p += bytes;
        if (c < 0x20 || c > 0xFFFF || extraGlyphs_.count(c)) {
            continue;
        }
        if (!font_->FindGlyphNoFallback(static_cast<ImWchar>(c))) {
            engine::Log::Debug("UI font: adding glyph U+", std::hex, c);
            extraGlyphs_.insert(c);  // tried once; a glyph the font lacks stays missing
            rebuild_ = true;
        }
    }
}

void UiDrawer::Draw(const UIDrawList& list, const std::string& notice) {
    RebuildIfMissing();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImDrawList& dl = *ImGui::GetBackgroundDrawList();
    for (const UIDrawItem& item : list.items) {
        DrawItem(dl, list, item);
    }
    if (!notice.empty()) {
        const ImVec2 display = ImGui::GetIO().DisplaySize;
        const float size = engine::Mathf::Max(28.0f, display.y * 0.07f);
        const ImVec2 extent = font_->CalcTextSizeA(size, FLT_MAX, 0.0f, notice.c_str());
        const ImVec2 at((display.x - extent.x) * 0.5f, (display.y - extent.y) * 0.5f);
        dl.AddRectFilled(ImVec2(0, 0), display, IM_COL32(0, 0, 0, 110));
        dl.AddText(font_, size, at, IM_COL32(255, 255, 255, 255), notice.c_str());
        NoteMissing(notice);
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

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
    if (item.sprite == "arrow" || std::fabs(item.rotation) > 0.01f) {
        TurnedShape(dl, min, max, item);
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
    const float start = kStart[((item.fillOrigin % 4) + 4) % 4] * engine::Mathf::PI;
    const float sweep = amount * engine::Mathf::PI * 2.0f * (item.fillClockwise ? 1.0f : -1.0f);
    const int steps = engine::Mathf::Max(2, static_cast<int>(64.0f * amount));
    const ImU32 color = ToImColor(item.color);
    auto at = [&](int i) {
        const float a = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
        return ImVec2(c.x + rx * std::cos(a), c.y + ry * std::sin(a));
    };
    for (int i = 0; i < steps; ++i) {
        dl.AddTriangleFilled(c, at(i), at(i + 1), color);
    }
}

void UiDrawer::DrawText(ImDrawList& dl, const UIDrawList& list, const UIDrawItem& item) {
    if (item.text.empty() || item.fontSize <= 0.0f) {
        return;
    }
    NoteMissing(item.text);
    ImVec2 min, max;
    WindowCorners(list, item.rect, min, max);
    const float size = item.fontSize;
    const float scale = size / font_->FontSize;
    const float wrap = engine::Mathf::Max(max.x - min.x, size);
    // Lines: the text's own breaks, then word wrap at the rectangle's width.
    std::vector<std::string_view> lines;
    std::string_view rest = item.text;
    while (true) {
        const auto br = rest.find('\n');
        std::string_view line = rest.substr(0, br);
        const char* p = line.data();
        const char* end = p + line.size();
        do {
            const char* cut = font_->CalcWordWrapPositionA(scale, p, end, wrap);
            if (cut == p) {
                cut = end;  // a single glyph wider than the box
            }
            lines.emplace_back(p, static_cast<std::size_t>(cut - p));
            p = cut;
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
    float y = row == 0 ? min.y : row == 1 ? (min.y + max.y - blockHeight) * 0.5f : max.y - blockHeight;
    const ImU32 color = ToImColor(item.color);
    for (std::string_view line : lines) {
        const char* end = line.data() + line.size();
        const float width = font_->CalcTextSizeA(size, FLT_MAX, 0.0f, line.data(), end).x;
        const float x = column == 0 ? min.x : column == 1 ? (min.x + max.x - width) * 0.5f : max.x - width;
        dl.AddText(font_, size, ImVec2(x, y + (lineHeight - size) * 0.5f), color, line.data(), end);
        y += lineHeight;
    }
}

}  // namespace desktop
