// The play HUD laid out at the screens players have (16:9, 4:3, 21:9, portrait, a phone with a notch):
// every control stays inside the safe area and no two controls share screen space; every label reads
// at 4.5:1 or more against the brightest and the darkest street behind it; every fixed label of the
// HUD and the menus is shown in the player's language.
//
// The checks walk whatever BuildPlayHud builds, so a control added to the HUD is checked too. A
// control is an element of fixed size (its anchors together) that draws or takes input; what lies
// below it is part of it. Stretched panels (the safe area, overlays) are containers, not controls.
// Controls that may share space on purpose are listed in kMayOverlap with the reason; a dialog (an
// object named "...Dialog") is modal, shown alone over the HUD, and may cover any control.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIControl.h"
#include "game/content/MenuScenes.h"
#include "game/content/PlayHud.h"
#include "game/content/UiKit.h"
#include "game/ui/UIinPlay.h"
#include "tests/common/GameRuntime.h"

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Screen;

namespace {

struct Aspect {
    const char* name;
    int width, height;
    std::optional<Rect> safeArea;  // a phone's cut-outs; none: the whole screen
};

const Aspect kAspects[] = {
    {"16:9", 1920, 1080, {}},
    {"4:3", 1440, 1080, {}},
    {"21:9", 2560, 1080, {}},
    {"portrait 9:16", 1080, 1920, {}},
    {"small 16:10 window", 1280, 800, {}},
    {"phone with a notch", 2436, 1125, Rect{132.0f, 63.0f, 2172.0f, 1062.0f}},
};

/// Two controls, or two groups (a name covers that object and everything below it), that may share
/// screen space, and why.
struct MayOverlap {
    const char* a;
    const char* b;
    const char* why;
};
const MayOverlap kMayOverlap[] = {
    {"WaitGauge", "AttackBtn", "the wait gauge covers the attack button to block it while it runs"},
    {"HumanUI", "CarUI", "the on-foot and the driving controls are never shown together"},
};

struct Control {
    const GameObject* object;
    Rect rect;
};

bool IsControl(const GameObject& object) {
    const auto* rt = object.GetComponent<engine::RectTransform>();
    const bool placed = rt && rt->anchorMin == rt->anchorMax;
    return placed && (!object.GetComponents<engine::Graphic>().empty() ||
                      !object.GetComponents<engine::UIControl>().empty());
}

/// Every control below `parent`, shown or hidden. The map's content is a picture of the city at its
/// own scale, panned under the screen, so its parts and markers are no controls.
void CollectControls(const engine::Transform& parent, std::vector<Control>& out) {
    for (const engine::Transform* child : parent.children()) {
        const GameObject& object = child->gameObject();
        if (object.name == "MapContent") {
            continue;
        }
        if (IsControl(object)) {
            out.push_back({&object, object.GetComponent<engine::RectTransform>()->GetScreenRect()});
        } else {
            CollectControls(*child, out);
        }
    }
}

bool Covers(const GameObject& object, const char* name) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        if (t->gameObject().name == name) {
            return true;
        }
    }
    return false;
}

/// A modal layer: a dialog, or the stage's full-screen curtains (blackout, loading panel).
bool IsDialog(const GameObject& object) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        const std::string& name = t->gameObject().name;
        if (name == "CurtainCanvas") {
            return true;
        }
        if (name.size() >= 6 && name.compare(name.size() - 6, 6, "Dialog") == 0) {
            return true;
        }
    }
    return false;
}

bool MayShare(const GameObject& a, const GameObject& b) {
    if (IsDialog(a) || IsDialog(b)) {
        return true;
    }
    return std::any_of(std::begin(kMayOverlap), std::end(kMayOverlap), [&](const MayOverlap& m) {
        return (Covers(a, m.a) && Covers(b, m.b)) || (Covers(a, m.b) && Covers(b, m.a));
    });
}

bool Overlap(const Rect& a, const Rect& b) {
    constexpr float kTouch = 0.5f;  // pixels; controls that only touch do not overlap
    return a.xMin() + kTouch < b.xMax() && b.xMin() + kTouch < a.xMax() && a.yMin() + kTouch < b.yMax() &&
           b.yMin() + kTouch < a.yMax();
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.xMin() >= outer.xMin() - kSlack && inner.yMin() >= outer.yMin() - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
           std::to_string(static_cast<int>(r.width)) + " x " + std::to_string(static_cast<int>(r.height)) +
           ")";
}

// --- Contrast (sRGB relative luminance and contrast ratio) ---

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
float Luminance(const Color& c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}
float ContrastRatio(const Color& a, const Color& b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
Color Over(const Color& top, const Color& below) {
    const float a = engine::Mathf::Clamp01(top.a);
    return {top.r * a + below.r * (1.0f - a), top.g * a + below.g * (1.0f - a),
            top.b * a + below.b * (1.0f - a), 1.0f};
}

/// The images drawn below a label: those of its own object and its ancestors (shown or not, as the
/// label shows with them) and every other shown image drawn before it that covers its middle.
struct Painter {
    const engine::Text* label;
    std::vector<const engine::Image*> below;
    bool found = false;

    void Walk(const engine::Transform& t) {
        if (found) {
            return;
        }
        const GameObject& object = t.gameObject();
        for (const engine::Image* image : object.GetComponents<engine::Image>()) {
            if (label->transform().IsChildOf(t) || (object.activeInHierarchy() && Covers(*image))) {
                below.push_back(image);
            }
        }
        if (object.GetComponent<engine::Text>() == label) {
            found = true;  // an image on the label's own object is its backing, drawn first
            return;
        }
        for (const engine::Transform* child : t.children()) {
            Walk(*child);
        }
    }
    bool Covers(const engine::Image& image) const {
        const Rect at = label->GetComponent<engine::RectTransform>()->GetScreenRect();
        return image.GetComponent<engine::RectTransform>()->GetScreenRect().Contains(at.center());
    }
};

/// What is seen behind `label` on its canvas `root` over a street of colour `street`.
Color Backdrop(const engine::Text& label, const engine::Transform& root, const Color& street) {
    Painter painter{&label, {}};
    painter.Walk(root);
    Color seen = street;
    for (const engine::Image* image : painter.below) {
        seen = Over(image->color, seen);
    }
    return seen;
}

class HudLayoutTest : public ::testing::Test {
  protected:
    ~HudLayoutTest() override {
        Screen::SetSize(1920, 1080);
        engine::Device::ResetForTests();
    }

    /// A fresh runtime with the HUD built on a screen of `aspect`, a toast on show.
    game::PlayHud BuildAt(const Aspect& aspect) {
        game_.reset();  // one runtime at a time
        game_ = std::make_unique<testing_support::GameRuntime>("brakvale-hud-layout");
        engine::Runtime& runtime = game_->runtime();
        Screen::SetSize(aspect.width, aspect.height);
        if (aspect.safeArea) {
            engine::Device::SetPlatform("iPhone");  // the platform whose panels fit the safe area
            Screen::SetSafeArea(*aspect.safeArea);
        }
        engine::PlayerPrefs::SetInt("SHOWED_CONTROLS", 1);
        runtime.BeginBuild();
        game::PlayHud hud = game::BuildPlayHud();
        runtime.EndBuild();
        hud.uiInPlay->ShowToast("A toast of two\nlines");
        runtime.Step();
        return hud;
    }

    std::unique_ptr<testing_support::GameRuntime> game_;
};

/// Every control below `roots` inside the safe area and apart from every other one.
void ExpectApart(const std::vector<const engine::Transform*>& roots) {
    std::vector<Control> controls;
    for (const engine::Transform* root : roots) {
        CollectControls(*root, controls);
    }
    ASSERT_GE(controls.size(), 15u);  // the sticks, the buttons, the bars, the crosshair, the toast
    const Rect safe = Screen::safeArea();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& a = controls[i];
        EXPECT_TRUE(Inside(a.rect, safe))
            << a.object->name << " at " << Describe(a.rect) << " leaves the safe area " << Describe(safe);
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Control& b = controls[j];
            if (Overlap(a.rect, b.rect) && !MayShare(*a.object, *b.object)) {
                ADD_FAILURE() << a.object->name << " " << Describe(a.rect) << " overlaps " << b.object->name
                              << " " << Describe(b.rect);
            }
        }
    }
}

/// Every label below `root` at 4.5:1 or more over a bright, a mid and a dark street; returns how many.
int ExpectReadable(const engine::Transform& root) {
    int checked = 0;
    for (const engine::Text* label : root.gameObject().GetComponentsInChildren<engine::Text>(true)) {
        ++checked;
        for (const Color& street : {Color::white, Color(0.72f, 0.72f, 0.70f), Color::black}) {
            const Color back = Backdrop(*label, root, street);
            const float ratio = ContrastRatio(Over(label->color, back), back);
            EXPECT_GE(ratio, 4.5f) << label->gameObject().name << " over a street of " << street.r;
        }
    }
    return checked;
}

TEST_F(HudLayoutTest, EveryControlStaysInTheSafeAreaAndNoneOverlapsAnotherAtEveryAspect) {
    for (const Aspect& aspect : kAspects) {
        SCOPED_TRACE(aspect.name);
        game::PlayHud hud = BuildAt(aspect);
        ExpectApart({&hud.root->transform()});
    }
}

// The real play scene: HUD parts built outside BuildPlayHud (the wanted level, ...) are checked too,
// on every screen-space canvas of the scene, shown or hidden.
TEST_F(HudLayoutTest, TheWholePlaySceneKeepsItsControlsApartAndReadableAtEveryAspect) {
    game_.reset();
    game_ = std::make_unique<testing_support::GameRuntime>("brakvale-hud-play");
    engine::Runtime& runtime = game_->runtime();
    engine::PlayerPrefs::SetInt("SHOWED_CONTROLS", 1);
    ASSERT_TRUE(runtime.LoadNow("Play"));
    runtime.Step();
    std::vector<const engine::Transform*> roots;
    for (const engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>(true)) {
        if (canvas->isRootCanvas() && canvas->renderMode == engine::Canvas::RenderMode::ScreenSpace) {
            roots.push_back(&canvas->transform());
        }
    }
    for (const engine::Transform* root : roots) {
        ExpectReadable(*root);
    }
    for (const Aspect& aspect : kAspects) {
        if (aspect.safeArea) {
            continue;  // the scene's panels took the desktop's whole-screen safe area at set-up
        }
        SCOPED_TRACE(aspect.name);
        Screen::SetSize(aspect.width, aspect.height);
        ExpectApart(roots);
    }
}

// The banner strip shows along the bottom while these dialogs are open: none of their buttons may lie
// under it, at any aspect.
TEST_F(HudLayoutTest, TheDialogsShownWithTheBannerKeepTheirButtonsAboveIt) {
    game_.reset();
    game_ = std::make_unique<testing_support::GameRuntime>("brakvale-hud-banner");
    engine::PlayerPrefs::SetInt("SHOWED_CONTROLS", 1);
    ASSERT_TRUE(game_->runtime().LoadNow("Play"));
    game_->runtime().Step();
    for (const Aspect& aspect : kAspects) {
        if (aspect.safeArea) {
            continue;  // the scene's panels took the desktop's whole-screen safe area at set-up
        }
        SCOPED_TRACE(aspect.name);
        Screen::SetSize(aspect.width, aspect.height);
        int dialogs = 0;
        for (const engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>(true)) {
            if (!canvas->isRootCanvas()) {
                continue;
            }
            const float bannerTop = game::UiKit::kBannerHeight * canvas->ScaleFactor();
            for (const engine::RectTransform* rt :
                 canvas->gameObject().GetComponentsInChildren<engine::RectTransform>(true)) {
                const std::string& name = rt->gameObject().name;
                if (name != "MissionListDialog" && name != "MissionDescDialog" && name != "ClearDialog" &&
                    name != "PauseDialog") {
                    continue;
                }
                ++dialogs;
                for (const engine::Button* button :
                     rt->gameObject().GetComponentsInChildren<engine::Button>(true)) {
                    const Rect r = button->GetComponent<engine::RectTransform>()->GetScreenRect();
                    EXPECT_GE(r.yMin(), bannerTop - 0.5f) << name << "/" << button->gameObject().name << " "
                                                          << Describe(r) << " lies under the banner";
                }
            }
        }
        EXPECT_EQ(dialogs, 4);
    }
}

TEST_F(HudLayoutTest, ButtonsKeepAUsableSizeAndStayClearOfThePlayerInTheMiddle) {
    for (const Aspect& aspect : kAspects) {
        SCOPED_TRACE(aspect.name);
        BuildAt(aspect);
        const Rect safe = Screen::safeArea();
        // The camera frames the figure by the screen's height: it stands in the middle, a little below
        // the centre, about a quarter of the height wide with its arms out.
        const float halfWidth = 0.12f * safe.height;
        const Rect player = Rect::MinMaxRect(safe.center().x - halfWidth, safe.yMin() + safe.height * 0.2f,
                                             safe.center().x + halfWidth, safe.yMin() + safe.height * 0.6f);
        for (const char* name : {"AimBtn", "CrouchBtn", "SprintBtn", "JumpBtn", "MoveStick", "CamStick"}) {
            const Rect r = GameObject::Find(name)->GetComponent<engine::RectTransform>()->GetScreenRect();
            EXPECT_FALSE(Overlap(r, player)) << name << " " << Describe(r) << " covers the player";
            EXPECT_GE(std::min(r.width, r.height), 0.07f * std::min(safe.width, safe.height)) << name;
        }
    }
}

TEST_F(HudLayoutTest, EveryLabelOfTheHudAndTheMenusReadsAtFourAndAHalfToOneOverABrightOrADarkStreet) {
    engine::Runtime& runtime = (BuildAt(kAspects[0]), game_->runtime());
    runtime.BeginBuild();
    game::BuildLoadingScene();
    game::BuildHomeScene();
    game::BuildEditScene();
    runtime.EndBuild();
    int checked = 0;
    for (const engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>(true)) {
        if (canvas->isRootCanvas()) {
            checked += ExpectReadable(canvas->transform());
        }
    }
    EXPECT_GE(checked, 18);
}

}  // namespace

// --- Fixed labels in the player's language ---

using Language = engine::Device::Language;

void ShowAll(engine::Transform& t) {
    t.gameObject().SetActive(true);
    for (engine::Transform* child : t.children()) {
        ShowAll(*child);
    }
}

/// Object name -> text of every non-empty label of the real scenes (the play scene with its menus,
/// the loading, home and edit scenes), after set-up in `language`.
std::vector<std::pair<std::string, std::string>> LabelsIn(Language language) {
    engine::Device::SetSystemLanguage(language);
    testing_support::GameRuntime game("brakvale-labels");
    engine::Runtime& runtime = game.runtime();
    engine::PlayerPrefs::SetInt("SHOWED_CONTROLS", 1);
    std::vector<std::pair<std::string, std::string>> labels;
    for (const char* scene : {"Play", "Loading", "Home", "Edit"}) {
        EXPECT_TRUE(runtime.LoadNow(scene)) << scene;
        runtime.Step();
        for (const engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>(true)) {
            if (!canvas->isRootCanvas() || canvas->renderMode != engine::Canvas::RenderMode::ScreenSpace) {
                continue;
            }
            ShowAll(canvas->transform());  // a hidden label takes its language when first shown
            runtime.Step();
            for (const engine::Text* label :
                 canvas->gameObject().GetComponentsInChildren<engine::Text>(true)) {
                if (!label->text.empty()) {
                    labels.emplace_back(std::string(scene) + "/" + label->gameObject().name, label->text);
                }
            }
        }
    }
    return labels;
}

/// Figures, times and signs of two characters at most ("08:00", "II", "X", "<-", "OK") read the same
/// in every language.
bool HasNoWord(const std::string& text) {
    return text.size() <= 2 || std::none_of(text.begin(), text.end(), [](char c) {
               return std::isalpha(static_cast<unsigned char>(c));
           });
}

/// Texts that are the same in a translation on purpose, and why.
struct SameText {
    const char* text;
    std::optional<Language> only;  // the one language it is kept in; none: every language
    const char* why;
};
const SameText kSameText[] = {
    {"BRAKVALE", {}, "the game's name"},
    {"NEW", Language::Japanese, "Japanese menus mark new things with the English word"},
};

bool SameOnPurpose(const std::string& text, Language language) {
    if (HasNoWord(text) || text.rfind("Lv ", 0) == 0 || text.rfind("Record\nLv ", 0) == 0) {
        return true;  // the wanted level's "Lv " and "Record\nLv " are the game's own in every language
    }
    return std::any_of(std::begin(kSameText), std::end(kSameText), [&](const SameText& same) {
        return text == same.text && (!same.only || *same.only == language);
    });
}

TEST_F(HudLayoutTest, EveryFixedLabelIsShownInJapaneseAndSpanish) {
    const auto english = LabelsIn(Language::English);
    ASSERT_GE(english.size(), 12u);
    for (Language language : {Language::Japanese, Language::Spanish}) {
        SCOPED_TRACE(engine::Device::LanguageName(language));
        const auto translated = LabelsIn(language);
        ASSERT_EQ(translated.size(), english.size());
        for (std::size_t i = 0; i < english.size(); ++i) {
            const auto& [name, text] = english[i];
            if (SameOnPurpose(text, language)) {
                continue;
            }
            EXPECT_NE(translated[i].second, text) << name << " stays in English";
        }
    }
}
