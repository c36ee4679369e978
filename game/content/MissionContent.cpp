/*
 * Turns the city layout's mission points into scene objects, puts the mission components on one
 * controller object and links them to each other, to the player and to the stage objects in the
 * container. The mission screens come last, because they take references to the finished
 * controller parts. Cars are linked in a separate step that reads the clear direction the screens
 * leave in the manager, so BuildMissions has to run before WireMissionsToCars.
 */
#include "game/content/MissionContent.h"

#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/content/CityLayout.h"
#include "game/content/MissionUi.h"
#include "game/content/PlayerTemplate.h"
#include "game/content/SoundTemplates.h"
#include "game/foundation/AssetContainer.h"
#include "game/mission/ActGenerator.h"
#include "game/mission/ActManager.h"
#include "game/mission/ActResult.h"
#include "game/mission/ChallengeManager.h"
#include "game/mission/ClearCam_Front.h"
#include "game/mission/ClearDirection.h"
#include "game/mission/MissionPointHolder.h"
#include "game/player/CamParent_Player.h"
#include "game/player/PlayerController.h"
#include "game/sound/BGMManager.h"
#include "game/vehicle/ControlSwitch.h"

namespace game {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;

namespace {

// Poses are set through the world setters, not the local ones, so the layout's coordinates hold
// whatever the parent's transform is. Roll is fixed at zero.
Transform& PoseObject(const std::string& name, Transform& parent, const CityLayout::Pose& pose) {
    GameObject& go = GameObject::Create(name, &parent);
    go.transform().SetPosition(pose.position);
    go.transform().SetRotation(Quaternion::Euler(pose.pitch, pose.yaw, 0.0f));
    return go.transform();
}

MissionPointHolder& BuildMissionPoints(const CityLayout& city) {
    GameObject& root = GameObject::Create("MissionPoints");
    auto& holder = root.AddComponent<MissionPointHolder>();
    for (const CityLayout::MissionPoint& p : city.missionPoints) {
        GameObject& go = GameObject::Create(p.name, &root.transform());
        auto& mp = go.AddComponent<MP>();
        mp.type = p.type;
        mp.start = PoseObject("Start", go.transform(), p.start);
        mp.act = PoseObject("Act", go.transform(), p.act);
        mp.specCam = PoseObject("SpecCam", go.transform(), p.specCam);
        // Keeps the layout's order: entry i of the component is entry i of the layout, and its
        // object is named ObjPlace_i, counting from 0.
        for (std::size_t i = 0; i < p.objPlaces.size(); ++i) {
            mp.objPlaces.emplace_back(
                PoseObject("ObjPlace_" + std::to_string(i), go.transform(), p.objPlaces[i]));
        }
        holder.mps.emplace_back(mp);
    }
    return holder;
}

}  // namespace

ActManager& BuildMissions(const CityLayout& city, AssetContainer& container, GameObject& player,
                          GameObject& hudRoot) {
    MissionPointHolder& points = BuildMissionPoints(city);
    GameObject& controller = GameObject::Create("MissionController");
    auto& result = controller.AddComponent<ActResult>();
    auto& manager = controller.AddComponent<ActManager>();
    auto& generator = controller.AddComponent<ActGenerator>();
    auto& challenges = controller.AddComponent<ChallengeManager>();
    result.actManager = manager;
    result.challengeManager = challenges;
    manager.actResult = result;
    manager.challengeManager = challenges;
    manager.stageManager = container.stageManager;
    generator.player = player.transform();
    generator.playerCC = player.GetComponent<PlayerController>();
    generator.playerCamParent = FindPlayerRig(player);
    generator.fighterTemplate = container.fighterTemplate;
    generator.mpHolder = points;
    generator.actMarkerHolder = GameObject::Create("ActMarkerHolder");
    generator.bgmManager = BuildBGMManager(container, manager);
    // Also fills the manager's screen fields, clearDirection among them, so the manager is not
    // complete until this call returns.
    BuildMissionUi({manager, generator, result, challenges, points, container, player, hudRoot});
    return manager;
}

void WireMissionsToCars(ActManager& missions, const AssetContainer& container) {
    ENGINE_ASSERT(container.controlSwitch, "the missions need the boarding switch");
    missions.GetComponent<ActGenerator>()->controlSwitch = container.controlSwitch;
    ClearDirection& direction = *missions.clearDirection;
    // Captures the switch reference by value, so the check does not depend on `container`
    // afterwards, and reads `riding` at each call instead of fixing today's answer.
    direction.isRiding = [s = container.controlSwitch] { return s->riding; };
    // The driver's figure is hidden in the car: the car's clear camera rides with the driving camera
    // rig, which follows the car, keeping its pose ahead of it.
    ENGINE_ASSERT(container.vehicleCam, "the missions need the driving camera rig");
    // With false the local pose is kept: the offset (-3, 2.5, 8) given when the camera was built
    // now counts from the driving rig instead of the player.
    direction.clearCam_Front_Vehicle->transform().SetParent(&container.vehicleCam->transform(), false);
}

}  // namespace game
