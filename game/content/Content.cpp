/*
 * Runs the registration function of each content module in a fixed order, with a static flag that
 * lets only the first call through.
 */
#include "game/content/Content.h"

#include "game/content/EffectTemplates.h"
#include "game/content/MenuScenes.h"
#include "game/content/PictureStudio.h"
#include "game/content/PlayHud.h"
#include "game/content/PlayMenus.h"
#include "game/content/PlayScene.h"
#include "game/content/PlayerTemplate.h"
#include "game/content/ProjectileTemplates.h"
#include "game/content/ShopContent.h"
#include "game/content/WeaponSelectHud.h"
#include "game/content/WeaponTemplates.h"
#include "game/content/WorldTemplates.h"
#include "game/demo/DemoScene.h"

namespace game {

void RegisterContent() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the registrations run, so a call made from inside one of them returns at once
    // instead of starting the list again. The flag is never cleared, so the list cannot be run a
    // second time.
    registered = true;
    RegisterDemoScene();
    RegisterToastTemplate();
    RegisterPlayMenuTemplates();
    RegisterWeaponSelectTemplates();
    RegisterShopTemplates();
    RegisterPictureStudio();
    RegisterEffectTemplates();
    RegisterProjectileTemplates();
    RegisterWeaponTemplates();
    RegisterPlayerTemplate();
    RegisterWorldTemplates();
    RegisterMenuScenes();
    RegisterPlayScene();
}

}  // namespace game
