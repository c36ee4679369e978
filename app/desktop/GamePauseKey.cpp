#include "app/desktop/GamePauseKey.h"

#include "app/desktop/HouseAds.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace desktop {

namespace {

/// Clicks the active button object `name` as a finger would; false when it is not on screen.
bool Click(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    engine::Button* button = go ? go->GetComponent<engine::Button>() : nullptr;
    if (!button || !button->IsInteractable()) {
        return false;
    }
    button->OnPointerDown({});
    button->OnPointerUp({});
    button->OnPointerClick();
    return true;
}

}  // namespace

bool GamePauseKey::Press() {
    // A card over the screen leaves the game's menu underneath alone: opened there, it would be
    // resumed into a running game when the card ends and gives back its time scale.
    if (engine::GameObject::Find(HouseAdView::CARD)) {
        return false;
    }
    return Click(RESUME_BTN) || Click(PAUSE_BTN);
}

}  // namespace desktop
