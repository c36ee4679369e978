#pragma once
// StillNPCPoint: a scene point where people stay put: sitting on a bench or on the ground, standing
// alone or in pairs, lying, posing, or a named figure (with a NamedGenerator beside it). At set-up,
// half the points create nobody; the others create their figures from the scene's civilian template
// in state Still and start their motions. A figure that is alarmed flees like any civilian and
// afterwards walks the waypoint network.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace game {

class AssetContainer;

class StillNPCPoint : public engine::Behaviour {
  public:
    /// The values are stable (the city layout stores them).
    enum class Action {
        Random = 0,
        SitChair = 1,
        Stand_Alone = 2,
        Stand_Pair = 3,
        SitGround_Alone = 4,
        SitGround_Pair = 5,
        Lie = 6,
        Pose_Alone = 7,
    };

    /// Each figure of a pair stands this far from the point along the point's right axis, metres,
    /// turned PAIR_TURN degrees toward the other.
    static constexpr float PAIR_OFFSET = 0.65f;
    static constexpr float PAIR_TURN = 40.0f;
    /// Turn of a lying figure about the vertical, degrees (either way).
    static constexpr float LIE_TURN = 90.0f;
    /// Number of ground-sitting motions ("SitGround1" .. "SitGround3").
    static constexpr int SIT_GROUND_MOTIONS = 3;

    /// Found in the scene if not set.
    engine::Ref<AssetContainer> assetContainer;
    /// Parent of the created figures (from the asset container).
    engine::Ref<engine::Transform> folder_stageNPC;
    /// Set on the point.
    Action action = Action::Random;
    /// With a NamedGenerator: always create the named figure (else on a coin toss).
    bool alwaysGenerateNamed = false;
    /// Editor display.
    engine::Color color = engine::Color(0.2f, 0.8f, 1.0f, 1.0f);
    bool gizmoOn = true;
    /// The figures created here.
    std::vector<engine::Ref<engine::GameObject>> npcs;

    /// The action a Random point takes: uniform from Stand_Alone to Pose_Alone. Other actions stay.
    static Action ChooseAction(Action set);
    /// Creates one civilian at the point (identity rotation, under folder_stageNPC keeping its local
    /// values), puts it in state Still without the state's effects, turns it to the point's rotation
    /// and adds it to npcs. Null without a civilian template.
    engine::GameObject* GenerateNPC();
    /// Moves a created figure by `offset` (world) and keeps its agent with it.
    static void MoveFigure(engine::GameObject& figure, const engine::Vector3& offset);
    /// Turns a created figure by `yaw` degrees about the vertical.
    static void TurnFigure(engine::GameObject& figure, float yaw);

  protected:
    /// The set-up (see the class comment).
    void Awake() override;

  private:
    void GenerateRandom();
    void StartMotion(Action chosen, engine::GameObject& figure);
};

}  // namespace game
