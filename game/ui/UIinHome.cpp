/*
 * Handles the home screen's buttons. The start and character buttons save what the next scene
 * needs before calling Transit, while links and settings leave the scene as it is.
 */
#include "game/ui/UIinHome.h"

#include "engine/core/ProgrammerError.h"
#include "engine/platform/SaveStore.h"
#include "game/foundation/LinkSettings.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/SceneTransition.h"
#include "game/foundation/TransData.h"
#include "game/foundation/TransMethod.h"

namespace game {

void UIinHome::Start() {
    engine::CheckRequired(*this, sceneTransition, "its scene transition");
    if (!TransMethod::IsP20lite()) {
        return;
    }
    for (const auto& obj : notShowObjs) {
        if (obj) {
            obj->SetActive(false);
        }
    }
}

void UIinHome::StartBtn() {
    // -1 counts as no character chosen yet; a saved choice, including 0, is left alone.
    if (engine::SaveStore::LoadInt(SaveKey::PlayerChara) == -1) {
        engine::SaveStore::Save(SaveKey::PlayerChara, 0);
    }
    // Set before Transit, so the mark is in place when the next scene starts.
    TransData::fromHomeToPlay = true;
    sceneTransition->Transit();
}

void UIinHome::CharaBtn(int index) {
    engine::SaveStore::Save(SaveKey::PlayerChara, index);
    sceneTransition->Transit();
}

void UIinHome::LinkBtn(std::string_view type) {
    LinkSettings::Open(type);
}

void UIinHome::SettingsBtn() {
    if (settingsDialog) {
        settingsDialog->SetActive(true);
    }
}

}  // namespace game
