#pragma once
// StarObjGenerator: makes one fighter of the wanted-level squad: a Chaser from the container's
// fighter template, configured for the level (parameters, chase speed, mask), noticing the player
// from the start, marked as coming from the wanted level, and placed at a character waypoint near
// the player but not too near. Sits on the StarManager's object.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class AssetContainer;
class StageManager;
class StarManager;

class StarObjGenerator : public engine::Component {
  public:
    /// Chase speeds, m/s, below and from level SPEED_LEVEL.
    static constexpr float CHASE_SPEED_LOW = 4.0f;
    static constexpr float CHASE_SPEED_HIGH = 6.0f;
    /// From this level the squad runs at CHASE_SPEED_HIGH, wears the horse mask and may draw index 3.
    static constexpr int SPEED_LEVEL = 10;
    /// From this level the parameter index may be 2.
    static constexpr int THIRD_PARAM_LEVEL = 6;
    /// Least straight-line distance, m, from the player to the waypoint a fighter appears at, below
    /// and from level FAR_LEVEL.
    static constexpr float MIN_DISTANCE_NEAR = 15.0f;
    static constexpr float MIN_DISTANCE_FAR = 30.0f;
    static constexpr int FAR_LEVEL = 5;
    /// A fighter appears at one of this many nearest candidate waypoints.
    static constexpr int NEAREST_CANDIDATES = 6;

    engine::Ref<StarManager> starManager;
    /// Gives the fighter template and the squad's parameter records (fighterParams_star).
    engine::Ref<AssetContainer> assetContainer;
    /// Gives the stage's character waypoints (wps_chara).
    engine::Ref<StageManager> stageManager;
    engine::Ref<engine::GameObject> player;

    /// Makes and places one squad fighter; none when no waypoint is far enough from the player
    /// (nothing is made then).
    engine::GameObject* GenerateFigher();
    /// Configures `fighter` for the current level.
    void InitFighter(engine::GameObject& fighter);
    /// The index into the squad's parameter records for the current level.
    int GetFightersWeaponNum() const;
    /// The waypoint the next fighter appears at: drawn among the (up to) six nearest waypoints at
    /// least the minimum distance from the player; none when there is no such waypoint.
    engine::Transform* GetFighterPos();

  protected:
    void Awake() override;

  private:
    /// Waypoints at least the level's minimum distance from the player, nearest first (equal
    /// distances keep the list order).
    std::vector<engine::Transform*> Candidates();
};

}  // namespace game
