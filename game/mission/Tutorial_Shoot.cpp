/*
 * Steps the player through the shooting controls. SetState is the one place that changes the step:
 * it resets the overlay to a common base, then switches on what the step needs. Target and
 * Direction move on by the next button, Aim waits for an aim press, and Shoot ends on an attack
 * press. The press handlers can be called at any time, as they check that the lesson is showing
 * and which step it is in.
 */
#include "game/mission/Tutorial_Shoot.h"

#include "engine/core/ProgrammerError.h"
#include "engine/ui/Image.h"
#include "game/ui/WeaponSelectDialog.h"

namespace game {

void Tutorial_Shoot::Awake() {
    engine::CheckRequired(*this,
                          maskUI && unmask_target && unmask_aim && unmask_shoot && parts_target &&
                              parts_aim && parts_direction && parts_shoot && backgroundImg && nextBtn &&
                              weaponSelectDialog,
                          "the parts the scene gives the overlay");
}

void Tutorial_Shoot::OnEnable() {
    // These lists let Reset switch off the holes and hints without naming each one; a new hole or
    // hint has to be added here too.
    unmasks = {unmask_target, unmask_aim, unmask_shoot};
    parts = {parts_target, parts_aim, parts_direction, parts_shoot};
}

void Tutorial_Shoot::StartTutorial() {
    weaponSelectDialog->Select(TUTORIAL_WEAPON);
    // Activated before the first step is set, as OnEnable fills the lists that Reset walks
    // through.
    gameObject().SetActive(true);
    SetState(State::Target);
}

void Tutorial_Shoot::Reset() {
    maskUI->SetActive(true);
    backgroundImg->raycastTarget = false;
    for (const auto& obj : unmasks) {
        obj->SetActive(false);
    }
    for (const auto& obj : parts) {
        obj->SetActive(false);
    }
    nextBtn->SetActive(true);
}

void Tutorial_Shoot::SetState(State s) {
    // Clears what the previous step showed, so steps can be entered in any order and the cases
    // below list only their differences from the base.
    Reset();
    state = s;
    switch (s) {
        case State::Target:
            unmask_target->SetActive(true);
            parts_target->SetActive(true);
            backgroundImg->raycastTarget = true;
            break;
        case State::Aim:
            unmask_aim->SetActive(true);
            parts_aim->SetActive(true);
            // Without the next button the step can't be skipped: only the aim press leads on.
            nextBtn->SetActive(false);
            break;
        case State::Direction:
            parts_direction->SetActive(true);
            // The whole mask goes, so the screen is clear while the player reads the aiming
            // direction; the next Reset brings it back.
            maskUI->SetActive(false);
            break;
        case State::Shoot:
            unmask_shoot->SetActive(true);
            parts_shoot->SetActive(true);
            nextBtn->SetActive(false);
            break;
    }
}

void Tutorial_Shoot::NextButton() {
    switch (state) {
        case State::Target:
            SetState(State::Aim);
            break;
        case State::Aim:
            SetState(State::Direction);
            break;
        case State::Direction:
            SetState(State::Shoot);
            break;
        case State::Shoot:
            break;
    }
}

void Tutorial_Shoot::Tutorial_AimBtn() {
    // Aim presses outside the Aim step are ignored, so aiming again later doesn't skip a step.
    if (gameObject().activeInHierarchy() && state == State::Aim) {
        NextButton();
    }
}

void Tutorial_Shoot::Tutorial_AttackBtn() {
    // An attack already in the Direction step ends the lesson, and Shoot is then not shown.
    // Earlier attacks change nothing.
    if (gameObject().activeInHierarchy() && (state == State::Direction || state == State::Shoot)) {
        gameObject().SetActive(false);
    }
}

}  // namespace game
