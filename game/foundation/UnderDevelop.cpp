/*
 * Polls three keys once a frame behind a single development check; each key is tested on its own,
 * so several can act in the same frame.
 */
#include "game/foundation/UnderDevelop.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "game/foundation/TransMethod.h"
#include "game/sound/GeneralSE.h"

namespace game {

bool UnderDevelop::IsDevelopment() {
    return engine::Device::isEditor();
}

void UnderDevelop::Update() {
    if (!IsDevelopment()) {
        return;
    }
    if (engine::Input::GetKeyDown("r")) {
        TransMethod::ReloadScene();
    }
    if (engine::Input::GetKeyDown("e")) {
        // A scene without a GeneralSE leaves this key silent.
        if (auto* se = engine::FindObjectOfType<GeneralSE>()) {
            se->Play(GeneralSE::Star_Increase);
        }
    }
    if (engine::Input::GetKeyDown("w")) {
        engine::Log::Info("UnderDevelop: mission ", missionID);
    }
}

}  // namespace game
