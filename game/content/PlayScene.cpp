#include "game/content/PlayScene.h"

#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/combat/AttackCtrlPlayer.h"
#include "game/content/BodyTemplates.h"
#include "game/content/CityLayout.h"
#include "game/content/CityNavMesh.h"
#include "game/content/CityPeople.h"
#include "game/content/CityStillPeople.h"
#include "game/content/FirstStart.h"
#include "game/content/MissionContent.h"
#include "game/content/PlayHud.h"
#include "game/content/PlayMenus.h"
#include "game/content/PlayerTemplate.h"
#include "game/content/ShopContent.h"
#include "game/content/SoundTemplates.h"
#include "game/content/StageContent.h"
#include "game/content/StarHud.h"
#include "game/content/VehicleRig.h"
#include "game/content/WeaponWiring.h"
#include "game/content/WorldTemplates.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/TransData.h"
#include "game/foundation/UnderDevelop.h"
#include "game/player/CamParent_Player.h"
#include "game/player/PlayerCam.h"
#include "game/sound/SoundRestrict.h"
#include "game/ui/UIinPlay.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr const char* kCityPath = "City/City";
constexpr const char* kPlayerTemplatePath = "Player";

/// One shared material per colour, so boxes of a colour draw as one batch.
class MaterialSet {
  public:
    std::shared_ptr<const engine::Material> For(const Color& color) {
        const std::uint32_t key = engine::Color32(color).ToRGBA();
        auto& slot = materials_[key];
        if (!slot) {
            slot = std::make_shared<engine::Material>(color);
        }
        return slot;
    }

  private:
    std::map<std::uint32_t, std::shared_ptr<const engine::Material>> materials_;
};

// The city's static boxes (ground, streets, walkways, buildings) on a layer of their own, which the
// people's sight volumes do not sense (they meet only the layers of the player, the player's car and
// ragdolls), so the thousands of volume-against-street pairs are never tested.
constexpr int CITY_LAYER = 20;
constexpr const char* CITY_LAYER_NAME = "City";

void BuildBoxes(const CityLayout& city, engine::Transform& root) {
    engine::Layers::Define(CITY_LAYER, CITY_LAYER_NAME);
    MaterialSet materials;
    for (const CityLayout::Box& box : city.boxes) {
        GameObject& go = GameObject::Create(box.name, &root);
        go.SetLayer(CITY_LAYER);
        if (!box.tag.empty()) {
            go.SetTag(box.tag);
        }
        go.transform().SetLocalPosition(box.center);
        go.transform().SetLocalScale(box.size);
        auto& look =
            go.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, materials.For(box.color));
        // The ground and what lies flat on it (streets, walkways, the park) have nothing below them to
        // shade: the shadow pass skips them.
        look.castShadows = box.center.y + box.size.y * 0.5f > 0.05f;
        go.AddComponent<engine::BoxCollider>();  // unit box, scaled by the object
    }
}

void BuildSpots(const CityLayout& city, engine::Transform& root) {
    for (const CityLayout::Spot& spot : city.spots) {
        GameObject& go = GameObject::Create(spot.name, &root);
        go.transform().SetLocalPosition(spot.position);
        go.transform().SetLocalRotation(Quaternion::Euler(0.0f, spot.yaw, 0.0f));
    }
}

void BuildEnvironment() {
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetRotation(Quaternion::Euler(50.0f, -30.0f, 0.0f));
    auto& light = sun.AddComponent<engine::Light>(engine::Light::Type::Directional);
    light.color = Color(1.0f, 0.96f, 0.88f, 1.0f);
    light.intensity = 1.0f;
    engine::RenderSettings::sun = light;

    auto sky = std::make_shared<engine::Material>();
    sky->skyTop = Color(0.22f, 0.42f, 0.78f, 1.0f);
    sky->skyHorizon = Color(0.72f, 0.82f, 0.92f, 1.0f);
    sky->skyBottom = Color(0.40f, 0.42f, 0.40f, 1.0f);
    engine::RenderSettings::skybox = sky;
    engine::RenderSettings::ambientLight = Color(0.55f, 0.60f, 0.70f, 1.0f);
    engine::RenderSettings::ambientIntensity = 1.0f;
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogColor = sky->skyHorizon;
    engine::RenderSettings::fogDensity = 0.004f;
}

/// The player from its template at the start spot; null when no player template is registered.
GameObject* BuildPlayer(const CityLayout::Spot* start) {
    auto playerTemplate = engine::Resources::Load<engine::Template>(kPlayerTemplatePath);
    if (!playerTemplate) {
        return nullptr;
    }
    const Vector3 position = start ? start->position : Vector3::zero;
    const Quaternion rotation = Quaternion::Euler(0.0f, start ? start->yaw : 0.0f, 0.0f);
    return &engine::Instantiate(*playerTemplate, position, rotation);
}

/// Without a player there is no camera rig: a fixed view over the start spot keeps the city drawn.
void BuildOverviewCamera(const CityLayout::Spot* start) {
    const Vector3 target = start ? start->position : Vector3::zero;
    GameObject& go = GameObject::Create("OverviewCamera");
    go.SetTag("MainCamera");
    go.transform().SetPosition(target + Vector3(0.0f, 12.0f, -18.0f));
    go.transform().LookAt(target + Vector3(0.0f, 1.0f, 0.0f));
    go.AddComponent<engine::Camera>();
}

/// Connects the HUD controls and the shared references to the player and its camera rig.
void WirePlayer(GameObject& player, const PlayHud& hud, AssetContainer& container) {
    WirePlayerControls(player, *hud.root);
    WireCombatControls(player, *hud.root, container);
    hud.uiInPlay->attackCtrlPlayer = player.GetComponent<AttackCtrlPlayer>();
    WireStageHud(hud.stage, player, container);
    CamParent_Player* rig = FindPlayerRig(player);
    if (!rig) {
        return;
    }
    rig->transform().SetRotation(player.transform().rotation());  // the view starts behind the player
    if (rig->playerCam) {
        container.playerCam = rig->playerCam->gameObject();
    }
}

}  // namespace

void BuildPlayScene() {
    TransData::isGameOver = false;  // every load of the city is a new stage, with the player alive
    AddFirstStartRoutine();
    auto city = engine::Resources::Load<CityLayout>(kCityPath);
    if (!city) {
        engine::Log::Error("Play: the city layout '", kCityPath,
                           "' did not load: ", engine::Resources::LastError());
        return;
    }
    GameObject& cityRoot = GameObject::Create("City");
    BuildBoxes(*city, cityRoot.transform());
    CityNavMesh::SetUp(*city);
    engine::Transform& spots = GameObject::Create("Spots").transform();
    BuildSpots(*city, spots);
    BuildEnvironment();

    auto& container = GameObject::Create("AssetContainer").AddComponent<AssetContainer>();
    container.charaBodyTemplate = LoadCharaBodyTemplates();
    // The one limiter of blast sounds the scene's explosions share.
    container.soundRestrict = container.gameObject().AddComponent<SoundRestrict>();
    const CityLayout::Spot* start = city->FindSpot("PlayerStart");
    GameObject* player = BuildPlayer(start);
    if (player) {
        container.player = *player;
    } else {
        engine::Log::Warning("Play: no player template '", kPlayerTemplatePath,
                             "'; the city is shown from above");
        BuildOverviewCamera(start);
    }

    PlayHud hud = BuildPlayHud();
    container.uiInPlay = hud.uiInPlay;
    BuildCombatManagers(container);
    BuildWorldManagers(container);
    BuildCityStillPeople(*city, container);  // also readies the people templates the waypoints use
    BuildCityCars(*city, container);
    CityPeople::Build(*city, container);
    ActManager* missions = nullptr;
    if (player) {
        WirePlayer(*player, hud, container);
        missions = &BuildMissions(*city, container, *player, *hud.root);  // builds the music player too
        BuildVehicleRig(*player, *hud.root, container);
        WireMissionsToCars(*missions, container);
    }
    SetUpWanted(container, BuildStarHud(*hud.uiInPlay->safeAreaPanel));
    BuildPlayMenus(hud, container, *city);
    BuildStageThings(start ? start->position : Vector3::zero, start ? start->yaw : 0.0f);
    GameObject::Create("UnderDevelop").AddComponent<UnderDevelop>();
    if (player) {
        BuildShop(*city, spots, container, hud);
        BuildStage(*city, spots, container, *player, hud, *missions);  // last: it brings the stage up
    }
}

void RegisterPlayScene() {
    engine::SceneManager::Register("Play", BuildPlayScene);
}

}  // namespace game
