#pragma once
// TransData: state that outlives scene loads and reloads for the whole run of the program and is
// never saved. Fields start from their initial values at program start and in every new runtime (a
// StaticReset restores them). The fields are defined in TransData.cpp, so any program that uses one
// also links the reset. One-shot fields (isFixedPlayerInitPos, retryID, nonActGameOver,
// fromHomeToPlay) are cleared by the component that consumes them.

#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

struct TransData {
    /// Development switch; nothing in the shipped behaviour depends on it.
    static constexpr bool DEVELOPING = false;
    /// Number of missions; ids are 0 .. ALL_MISSION_COUNT - 1.
    static constexpr int ALL_MISSION_COUNT = 15;
    /// The rating request is offered on every FREQ_RATE_DIALOG-th qualifying occasion.
    static constexpr int FREQ_RATE_DIALOG = 3;
    /// Placement name of the rewarded video.
    static constexpr std::string_view RewardPlacementID = "rewardedVideo";

    /// The player has died on this stage (set by game over, cleared by stage set-up).
    static bool isGameOver;
    /// The next stage set-up places the player at the saved placement below.
    static bool isFixedPlayerInitPos;
    static engine::Vector3 fixedInitPos_Player;
    static engine::Quaternion fixedInitRot_Player;
    /// Saved rotation of the on-foot camera rig.
    static engine::Quaternion fixedInitRot_Cam;
    /// Mission to start as soon as the reloaded stage is up; -1 for none.
    static int retryID;
    /// Medical cost charged after a game over outside a mission, in money. Never changed.
    static int fixedMedicalCost;
    /// The cost actually charged: the smaller of the money held and fixedMedicalCost.
    static int realMedicalCost;
    /// The last game over happened outside a mission (wake at the hospital, clock to 08:00).
    static bool nonActGameOver;
    /// At most this many character waypoints spawn people when the stage comes up. Never changed.
    static int STAGE_NPC_COUNT;
    /// Index of the mission point at which the chosen mission is staged.
    static int missionPoint_current;
    /// The play scene was entered from the home screen's start button.
    static bool fromHomeToPlay;

    /// Puts every field back to its initial value (what the StaticReset does for each new runtime).
    static void Reset();
};

}  // namespace game
