/*
 * Shows a figure's name and its timed speech bubble. Activate makes the label visible and hands
 * its canvas the cameras found through the scene and the parent's ObjStatus. SetSerif starts a
 * line, Update counts its time, and HideSerif ends it and resets the count.
 */
#include "game/ui/UIinChara.h"

#include "engine/core/ProgrammerError.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/combat/ObjStatus.h"
#include "game/ui/WorldSpaceCanvas.h"

namespace game {

void UIinChara::Awake() {
    engine::CheckRequired(*this, name && serifTxt && serifBackground, "its name, speech text and bubble");
}

void UIinChara::Activate() {
    gameObject().SetActive(true);
    // The label is drawn through the scene's main camera (a world-space canvas without one is hidden).
    auto* drawn = GetComponent<engine::Canvas>();
    // A camera already assigned is kept; otherwise the first object tagged MainCamera is used.
    if (drawn && !drawn->worldCamera) {
        const auto cameras = engine::GameObject::FindGameObjectsWithTag("MainCamera");
        if (!cameras.empty()) {
            drawn->worldCamera = cameras.front()->transform();
        }
    }
    engine::Transform* parent = transform().parent();
    auto* canvas = GetComponent<WorldSpaceCanvas>();
    ObjStatus* status = parent ? parent->gameObject().GetComponent<ObjStatus>() : nullptr;
    // The label is already visible here; without these parts only the WorldSpaceCanvas wiring is
    // skipped.
    if (!canvas || !status || !status->assetContainer) {
        return;
    }
    AssetContainer& container = *status->assetContainer;
    canvas->assetContainer = status->assetContainer;
    // Either camera may be absent, and its field then keeps its value.
    if (container.playerCam) {
        canvas->playerCam = container.playerCam->transform();
    }
    if (container.vehicleCam) {
        canvas->vehicleCam = container.vehicleCam->transform();
    }
}

void UIinChara::SetName(const std::string& n) {
    name->text = n;
}

void UIinChara::SetSerif(const std::string& serif) {
    serifTxt->text = serif;
    serifBackground->SetActive(true);
    // A new line gets its full time: one set 8 seconds into another stays until about second 18.
    elapsedTime = 0.0f;
    showingSerif = true;
}

void UIinChara::HideSerif() {
    serifBackground->SetActive(false);
    showingSerif = false;
    elapsedTime = 0.0f;
}

void UIinChara::Update() {
    if (!showingSerif) {
        return;
    }
    elapsedTime += engine::Time::deltaTime;
    if (elapsedTime > SERIF_DURATION) {
        HideSerif();
    }
}

}  // namespace game
