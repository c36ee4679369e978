#include "game/foundation/UnderDevelop.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "game/foundation/TransMethod.h"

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
        engine::Log::Info("UnderDevelop: no sound catalogue yet for \"Star_Increase\"");
    }
    if (engine::Input::GetKeyDown("w")) {
        engine::Log::Info("UnderDevelop: mission staging not available yet (mission ", missionID, ")");
    }
}

}  // namespace game
