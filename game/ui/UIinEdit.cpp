#include "game/ui/UIinEdit.h"

#include "game/foundation/SceneTransition.h"
#include "game/services/AdManager.h"
#include "game/ui/EditManager.h"

namespace game {

void UIinEdit::CateBtn(std::string_view type) {
    if (!editManager) {
        return;
    }
    if (type == "Chara") {
        editManager->SetState(EditManager::State::Chara);
    } else if (type == "Color") {
        editManager->SetState(EditManager::State::Color);
    }
}

void UIinEdit::Close() {
    AdManager::thresFromPreScene = AdManager::DEFAULT_THRESHOLD;
    if (sceneTransition) {
        sceneTransition->Transit();
    }
}

}  // namespace game
