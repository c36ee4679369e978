/*
 * Creates one object for each of the two ad services and one for the scene's manager, stores the
 * given mission manager in the latter, and returns it to the caller.
 */
#include "game/content/AdObjects.h"

#include "engine/core/GameObject.h"
#include "game/mission/ActManager.h"
#include "game/services/AdManager.h"
#include "game/services/AdServiceMain.h"
#include "game/services/AdServiceVid.h"

namespace game {

AdManager& BuildAdObjects(ActManager* actManager) {
    engine::GameObject::Create("AdServiceMain").AddComponent<AdServiceMain>();
    engine::GameObject::Create("AdServiceVid").AddComponent<AdServiceVid>();
    auto& manager = engine::GameObject::Create("AdManager").AddComponent<AdManager>();
    manager.actManager = actManager;
    return manager;
}

}  // namespace game
