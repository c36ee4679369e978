#include "game/content/Content.h"

#include "game/content/DemoScene.h"
#include "game/content/MenuScenes.h"
#include "game/content/PlayHud.h"
#include "game/content/PlayScene.h"
#include "game/content/PlayerTemplate.h"

namespace game {

void RegisterContent() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterDemoScene();
    RegisterToastTemplate();
    RegisterPlayerTemplate();
    RegisterMenuScenes();
    RegisterPlayScene();
}

}  // namespace game
