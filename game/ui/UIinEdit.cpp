/*
 * Passes category choices to the edit manager and leaves the screen through the scene transition.
 */
#include "game/ui/UIinEdit.h"

#include "engine/core/ProgrammerError.h"
#include "game/foundation/SceneTransition.h"
#include "game/services/AdManager.h"
#include "game/ui/EditManager.h"

namespace game {

void UIinEdit::Awake() {
    engine::CheckRequired(*this, editManager && sceneTransition, "the scene's edit manager and transition");
}

void UIinEdit::CateBtn(std::string_view type) {
    if (type == "Chara") {
        editManager->SetState(EditManager::State::Chara);
    } else if (type == "Color") {
        editManager->SetState(EditManager::State::Color);
    }
}

void UIinEdit::Close() {
    // The threshold is static, so it outlives this scene; it is set before the transition so the
    // next scene finds it.
    AdManager::thresFromPreScene = AdManager::DEFAULT_THRESHOLD;
    sceneTransition->Transit();
}

}  // namespace game
