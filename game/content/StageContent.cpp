/*
 * Equips the city's spots for play and connects the stage's objects with one another. The layout
 * is walked first, and the places found there are passed on to the action button and the stage
 * generator. Lights and clock follow, then the references between HUD, player, music, stage
 * manager and generator are filled in. The container must already hold the stage manager and the
 * music player, because both are read from it here and not created.
 */
#include "game/content/StageContent.h"

#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/content/CityLayout.h"
#include "game/content/CityLights.h"
#include "game/content/PlayHud.h"
#include "game/content/PlayerTemplate.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/TransitScreen.h"
#include "game/mission/ActGenerator.h"
#include "game/mission/ActManager.h"
#include "game/player/ActionBtn.h"
#include "game/player/ActionObj.h"
#include "game/player/ActionObj_Move.h"
#include "game/player/CamParent_Player.h"
#include "game/sound/BGMManager.h"
#include "game/ui/WeaponSelectBtn.h"
#include "game/world/IlluminationManager.h"
#include "game/world/Sky.h"
#include "game/world/StageGenerator.h"
#include "game/world/StageManager.h"
#include "game/world/TimeManager.h"

namespace game {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// [SECTION] spots

/// Size of an action spot's trigger volume (metres): a step or two around its point.
const Vector3 kSpotSize(3.2f, 2.2f, 3.2f);
const Vector3 kBedSize(1.2f, 0.6f, 2.1f);
const Vector3 kWardrobeSize(1.6f, 2.2f, 0.7f);

/// A trigger volume of kind `type` on the spot object `at`, rising from its point.
template <class T = ActionObj>
T& AddSpot(GameObject& at, ActionObj::Type type) {
    // Half of the 2.2 height, 1.1, lifts the box so that its bottom lies at the spot's own level.
    at.AddComponent<engine::BoxCollider>(Vector3(0.0f, kSpotSize.y * 0.5f, 0.0f), kSpotSize)
        .SetIsTrigger(true);
    T& spot = at.AddComponent<T>();
    spot.type = type;
    return spot;
}

/// A solid box model under `parent`, standing on its point.
void Furniture(Transform& parent, const char* name, const Vector3& size, engine::Color color) {
    // The model is a child of its own because it is scaled to its size; scaling the spot would
    // stretch the trigger on it as well. The collider added without measures gets its size from
    // that scale. A bed 0.6 high is raised by 0.3 to rest on the floor.
    GameObject& model = GameObject::Create(name, &parent);
    model.transform().SetLocalPosition({0.0f, size.y * 0.5f, 0.0f});
    model.transform().SetLocalScale(size);
    model.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box,
                                             std::make_shared<engine::Material>(color));
    model.AddComponent<engine::BoxCollider>();
}

/// The camera that looks down on the sleeping figure; it wins the screen while shown.
GameObject& SleepCam(Transform& bed) {
    GameObject& cam = GameObject::Create("SleepCam", &bed);
    cam.SetTag("MainCamera");
    cam.transform().SetLocalPosition({0.0f, 3.2f, -2.2f});
    // LookAt needs a world point, so the aim, 0.8 above the bed's origin, is converted from the
    // bed's frame. The camera's position has to be set first, as the direction depends on it.
    cam.transform().LookAt(bed.TransformPoint({0.0f, 0.8f, 0.0f}));
    cam.AddComponent<engine::Camera>().depth = 10.0f;
    cam.SetActive(false);
    return cam;
}

/// A target of an Up or Down spot: where the layout says the player goes.
Transform& Target(GameObject& spot, const Vector3& to) {
    GameObject& target = GameObject::Create(spot.name + "_To", &spot.transform());
    // Set in world space, since the layout's destination does not depend on where the spot stands
    // or how it is turned, although the target is its child.
    target.transform().SetPosition(to);
    return target.transform();
}

// What BuildSpots found for later wiring. A member stays null if the layout has no spot of that
// kind, and with several of a kind the last one counts.
struct Places {
    Transform* hospital = nullptr;
    Transform* bed = nullptr;
    GameObject* sleepCam = nullptr;
};

Places BuildSpots(const CityLayout& city, Transform& spots) {
    Places places;
    for (const CityLayout::Spot& s : city.spots) {
        Transform* at = spots.Find(s.name);
        // Applies to each layout spot, even of a kind the chain below does not handle. "GunShop"
        // and "CharaShop" pass through it untouched and are equipped by BuildShop.
        ENGINE_ASSERT(at, "BuildStage: a layout spot was not built");
        GameObject& go = at->gameObject();
        if (s.kind == "Hospital") {
            places.hospital = at;
        } else if (s.kind == "Bed") {
            Furniture(*at, "BedModel", kBedSize, engine::Color(0.85f, 0.85f, 0.95f, 1.0f));
            AddSpot(go, ActionObj::Type::Sleep);
            places.bed = at;
            places.sleepCam = &SleepCam(*at);
        } else if (s.kind == "Wardrobe") {
            Furniture(*at, "WardrobeModel", kWardrobeSize, engine::Color(0.45f, 0.30f, 0.20f, 1.0f));
            AddSpot(go, ActionObj::Type::EditChara);
        } else if (s.kind == "Up" || s.kind == "Down") {
            // Both directions use the same component and differ only in the type; the destination
            // comes from the layout entry.
            auto& move =
                AddSpot<ActionObj_Move>(go, s.kind == "Up" ? ActionObj::Type::Up : ActionObj::Type::Down);
            move.to = Target(go, s.to);
        }
    }
    return places;
}

// [SECTION] clock and sky

void BuildClock(const PlayHud& hud) {
    GameObject& host = GameObject::Create("TimeOfDay");
    auto& illumination = host.AddComponent<IlluminationManager>();
    auto& sky = host.AddComponent<Sky>();
    // Takes the sun that is set at this moment, so the scene's light must be in place before the
    // clock is built.
    sky.light = engine::RenderSettings::sun;
    sky.illuminationManager = illumination;
    host.AddComponent<TimeManager>().timeTxt = hud.stage.clockTxt;
}

}  // namespace

void BuildStage(const CityLayout& city, Transform& spots, AssetContainer& container, GameObject& player,
                const PlayHud& hud, ActManager& actManager) {
    const Places places = BuildSpots(city, spots);
    CityLights::Build(city);
    BuildClock(hud);

    ActionBtn& btn = *hud.stage.actionBtn;
    btn.bed = places.bed;
    btn.sleepCam = places.sleepCam;
    // The callback holds its own handle to the music player, taken now. A manager put in the
    // container later would not be seen, and with an empty handle the fade is skipped.
    engine::Ref<BGMManager> music = container.bgmManager;
    btn.bgmFadeOut = [music] {
        if (music) {
            music->StartFadeout();
        }
    };
    WireGameOverDialogs(hud.stage, container, actManager);

    StageManager& stage = *container.stageManager;
    stage.bgmManager = container.bgmManager;
    GameObject& host = GameObject::Create("StageGenerator");
    auto& generator = host.AddComponent<StageGenerator>();
    generator.stageManager = stage;
    generator.player = player.transform();
    // The rig is found from the player, so the player must have been created with its camera
    // before this call.
    CamParent_Player* rig = FindPlayerRig(player);
    ENGINE_ASSERT(rig, "BuildStage: the player has no camera rig");
    generator.camParent = rig->transform();
    generator.transitScreen = hud.cover->gameObject();
    generator.playerInitPos_Hospital = places.hospital;
    generator.medCostTxt = hud.stage.medCostTxt;
    // Expected on the same object as the ActManager.
    generator.actGenerator = actManager.GetComponent<ActGenerator>();
    generator.itemHolderTemplate = engine::Resources::Load<engine::Template>("Items/ItemHolder");
    // A plain empty object that serves as parent for the items, keeping them together in the
    // hierarchy.
    generator.itemsFolder = GameObject::Create("WildItems").transform();
    // The weapon button is optional; without it the generator's weaponSelectDialog keeps its
    // default.
    if (WeaponSelectBtn* weapons = container.weaponSelectBtn.get()) {
        generator.weaponSelectDialog = weapons->weaponSelectDialog;
    }
    // Closes the loop: the generator already knows the stage manager, and now the manager and the
    // action button know the generator. This comes after the generator's fields are filled, so
    // neither is handed a half-wired one.
    stage.stageGenerator = generator;
    btn.stageGenerator = generator;
}

}  // namespace game
