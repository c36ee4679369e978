#pragma once
// PauseDialog: the pause menu. Opening it stops game time (the clock, mission time, every delay)
// and shows the banner; closing it lets time run again. The rate button is there only once mission
// 3 or 4 is cleared (and never on the rating-excluded device).

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace game {

class AdManager;
class PauseList;

class PauseDialog : public engine::Behaviour {
  public:
    enum class State { General = 0 };

    State state = State::General;
    /// The category buttons; the first belongs to General.
    std::vector<engine::Ref<engine::Image>> cateBtnImgs;
    /// The dialog's body.
    engine::Ref<engine::GameObject> generalHolder;
    engine::Ref<engine::GameObject> scrollView;
    engine::Color selectedColor_cateBtn{0.72f, 0.30f, 0.02f, 1.0f};
    engine::Color unSelectedColor_cateBtn{0.35f, 0.35f, 0.40f, 1.0f};
    engine::Ref<PauseList> pauseList;
    /// The rate button ("RateBtn").
    engine::Ref<engine::GameObject> rateBtn;
    engine::Ref<AdManager> adManager;

    /// Shows the menu and the banner, stops time, and shows the rate button when rating is offered.
    void Open();
    /// Hides the menu and the banner and lets time run.
    void Close();
    /// Selects a category and colours its button.
    void SetState(State s);
};

}  // namespace game
