#pragma once
// StarUI: the wanted-level display on the play HUD: the level text ("Lv 2"), the star icon with its
// "Magnify" / "Minify" animation, a slider showing how much of the current level is filled, and the
// record text. The StarManager drives the texts, the icon and showing or hiding the whole group
// (this component's object); the slider follows the meter every frame while the group is shown.

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class StarManager;

class StarUI : public engine::Behaviour {
  public:
    /// Icon colour choices for ChangeStarIconColor.
    static constexpr int NORMAL = 0;
    static constexpr int BATTLE = 1;

    engine::Ref<StarManager> starManager;
    /// "Lv " and the level ("StarLevelTxt").
    engine::Ref<engine::Text> levelTxt;
    /// levelTxt's colour as built, saved by the manager at its start (a new record turns it red).
    engine::Color levelTxtColor_original = engine::Color::white;
    engine::Ref<engine::Image> starIcon;
    /// Plays the icon's "Magnify" and "Minify" triggers.
    engine::Ref<engine::Animator> starIconAnim;
    engine::Color starIcon_normal = engine::Color::white;
    engine::Color starIcon_battle = engine::Color::red;
    /// 0..1: the part of the current level filled.
    engine::Ref<engine::Slider> valueSlider;
    engine::Ref<engine::Image> sliderFill;
    engine::Color sliderColor_yellow = engine::Color::yellow;
    engine::Color sliderColor_red = engine::Color::red;
    /// Declared for the layout; nothing drives them.
    engine::Color sliderColor_green = engine::Color::green;
    engine::Ref<engine::Text> valueTxt;
    /// "Record\nLv " and the stored record; shown by the manager near the record.
    engine::Ref<engine::Text> levelRecordTxt;

    /// NORMAL or BATTLE.
    void ChangeStarIconColor(int type);
    /// Fires the icon's animation trigger ("Magnify" or "Minify").
    void PlayIcon(const char* trigger);
    /// "Record\nLv " followed by `record`.
    static std::string RecordText(int record);

  protected:
    void Awake() override;
    /// Writes the stored record into levelRecordTxt and hides it.
    void Start() override;
    void Update() override;
};

}  // namespace game
