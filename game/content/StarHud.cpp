/*
 * Builds the wanted-level display and configures the StarManager behind it. BuildStarHud comes
 * first and returns the StarUI that SetUpWanted then links with the manager in both directions.
 * SetUpWanted also reads the tunables record, fills the container's squad table from the names in
 * it and adds the squad components to the manager's own object. A tunables record or squad record
 * that fails to load is logged and leaves the squad table empty, while the meter is still set up.
 */
#include "game/content/StarHud.h"

#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/content/StarIconPulse.h"
#include "game/content/UiKit.h"
#include "game/foundation/AssetContainer.h"
#include "game/mission/ParamEnemy.h"
#include "game/wanted/StarManager.h"
#include "game/wanted/StarObjGenerator.h"
#include "game/wanted/StarObjUpdater.h"
#include "game/wanted/StarUI.h"
#include "game/world/StageManager.h"

namespace game {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

namespace {

constexpr const char* kTunablesPath = "Tunables/Star";

// On a failed load the struct's defaults stand in: 100 points per level, a drain of 4 and no squad
// names. SetUpWanted then has nothing to loop over, so the squad table stays empty.
StarTunables Tunables() {
    if (auto loaded = engine::Resources::Load<StarTunables>(kTunablesPath)) {
        return *loaded;
    }
    engine::Log::Error("Wanted level: '", kTunablesPath, "' did not load: ", engine::Resources::LastError());
    return {};
}

// The display and the pulse share one animator: StarUI gets it to drive the icon, and
// StarIconPulse reads its state to size the icon. Both pulse references must be set before its
// Awake, which requires them and records the 84 x 84 size.
void BuildIcon(StarUI& ui, engine::Transform& group) {
    RectTransform& icon =
        UiKit::Anchored("StarIcon", group, UiKit::Anchor::Left, {0.0f, 0.0f}, {84.0f, 84.0f});
    engine::Image& image = UiKit::Fill(icon, Color::white, false);
    image.sprite = "Icons/Star";
    auto& animator = icon.gameObject().AddComponent<engine::Animator>(
        engine::Resources::Load<engine::AnimatorController>("Anim/StarIcon"));
    auto& pulse = icon.gameObject().AddComponent<StarIconPulse>();
    pulse.animator = animator;
    pulse.icon = icon;
    ui.starIcon = image;
    ui.starIconAnim = animator;
}

}  // namespace

void StarTunables::Read(const engine::JsonReader& r) {
    r.Field("levelInterval", levelInterval);
    r.Field("decreaseSpeed", decreaseSpeed);
    r.Field("squadParams", squadParams);
    if (levelInterval <= 0) {
        r.Fail("levelInterval", "must be greater than 0");
    }
    // Written as a negated comparison so that NaN is refused too; a plain test for less than zero
    // would let it through.
    if (!(decreaseSpeed >= 0.0f)) {
        r.Fail("decreaseSpeed", "must not be negative");
    }
    // Checks the number of names only. Whether each one resolves to a record shows up later, in
    // SetUpWanted.
    if (squadParams.size() != 4) {
        r.Fail("squadParams", "expected four record names, for squad indices 0 to 3");
    }
}

StarUI& BuildStarHud(engine::Transform& area) {
    RectTransform& group =
        UiKit::Anchored("StarUI", area, UiKit::Anchor::TopLeft, {40.0f, 90.0f}, {520.0f, 90.0f});
    UiKit::Fill(group, Color(0.0f, 0.0f, 0.0f, 0.6f), false);  // its texts read at 4.5:1 over a bright street
    auto& ui = group.gameObject().AddComponent<StarUI>();
    // The colours are set before the bar is built because MakeBar below reads sliderColor_yellow
    // for its starting fill.
    ui.starIcon_normal = Color(1.0f, 0.85f, 0.2f, 1.0f);
    ui.starIcon_battle = Color(1.0f, 0.25f, 0.15f, 1.0f);
    ui.sliderColor_yellow = Color(1.0f, 0.85f, 0.2f, 1.0f);
    ui.sliderColor_red = Color(0.95f, 0.2f, 0.15f, 1.0f);
    BuildIcon(ui, group.transform());

    RectTransform& level = UiKit::Anchored("StarLevelTxt", group.transform(), UiKit::Anchor::TopLeft,
                                           {100.0f, 4.0f}, {160.0f, 46.0f});
    ui.levelTxt = UiKit::Label(level, "Lv 0", 38.0f, engine::TextAnchor::MiddleLeft);

    RectTransform& bar = UiKit::Anchored("StarSlider", group.transform(), UiKit::Anchor::TopLeft,
                                         {100.0f, 58.0f}, {300.0f, 18.0f});
    // MakeBar hands back the fill image through this pointer, so StarUI can reach the bar's colour
    // as well as its value. The bar runs from 0 to 1 and starts full.
    engine::Image* fill = nullptr;
    ui.valueSlider = UiKit::MakeBar(bar, Color(0.0f, 0.0f, 0.0f, 0.5f), ui.sliderColor_yellow, 1.0f, &fill);
    ui.sliderFill = fill;

    RectTransform& record = UiKit::Anchored("StarRecordTxt", group.transform(), UiKit::Anchor::TopLeft,
                                            {280.0f, 2.0f}, {200.0f, 52.0f});
    ui.levelRecordTxt = UiKit::Label(record, "", 22.0f, engine::TextAnchor::MiddleLeft);
    return ui;
}

// Reads the container's references once, at the time of the call, and dereferences starManager
// untested, so it must already be filled.
void SetUpWanted(AssetContainer& container, StarUI& display) {
    StarManager& star = *container.starManager;
    const StarTunables tunables = Tunables();
    star.LEVEL_INTERVAL = tunables.levelInterval;
    star.decreaseSpeed_base = tunables.decreaseSpeed;
    star.starUI = display;
    star.generalSE = container.generalSE;
    star.uiInPlay = container.uiInPlay;
    star.bgmManager = container.bgmManager;
    display.starManager = star;

    // A table with a hole would hand some levels no record: without all four the squad stays away.
    container.fighterParams_star.clear();
    // A record's place in the list is its squad index, so the order of names matters: the second
    // name lands at index 1. If the third fails to load, the two already added are dropped again
    // and the loop ends, leaving zero records rather than two.
    for (const std::string& name : tunables.squadParams) {
        auto param = engine::Resources::Load<ParamEnemy>("ParamEnemy/" + name);
        if (!param) {
            engine::Log::Error("Wanted level: no enemy parameters 'ParamEnemy/", name,
                               "': ", engine::Resources::LastError());
            container.fighterParams_star.clear();
            break;
        }
        container.fighterParams_star.push_back(param);
    }
    auto& generator = star.gameObject().AddComponent<StarObjGenerator>();
    generator.starManager = star;
    generator.assetContainer = container;
    generator.stageManager = container.stageManager;
    generator.player = container.player;
    star.gameObject().AddComponent<StarObjUpdater>();
}

}  // namespace game
