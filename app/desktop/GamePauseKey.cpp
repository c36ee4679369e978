#include "app/desktop/GamePauseKey.h"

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
    return Click(RESUME_BTN) || Click(PAUSE_BTN);
}

}  // namespace desktop
