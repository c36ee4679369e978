#include "game/content/Content.h"

#include "game/content/DemoScene.h"

namespace game {

void RegisterContent() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterDemoScene();
}

}  // namespace game
