#pragma once
// StageManager: ends the play stage: the game over, the medical cost, the game-over dialog, continue
// and leaving for another scene. It also answers which character waypoint is nearest a point. One per
// play scene (AssetContainer::stageManager); the StageGenerator brings the stage up.
//
// GameOver(type), in order: TransData::isGameOver; full life stored for the next load; the recovery
// offer withdrawn; outside a
// mission (NotAct) the event "NonActGameOver", the general dialog, TransData::nonActGameOver and the
// medical cost; inside one (OnAct) the mission dialog; the music fades out; GAMEOVER_DIALOG_DELAY
// seconds later DispGameOverDialog. The only ways on are the dialog's controls: Continue (general)
// or the mission manager's retry and quit (mission), each a reload of the play scene.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

class AdManager;
class BGMManager;
class GeneralSE;
class RecoverBtn;
class StageGenerator;
class UIinPlay;

class StageManager : public engine::Behaviour {
  public:
    /// Game-over type.
    enum class GOType {
        OnAct = 0,   ///< the player failed inside a mission
        NotAct = 1,  ///< the player died outside a mission
    };

    /// Seconds of game time from the game over to its dialog.
    static constexpr float GAMEOVER_DIALOG_DELAY = 1.5f;

    engine::Ref<StageGenerator> stageGenerator;
    /// The dialogs shown after a game over outside and inside a mission (set by the scene).
    engine::Ref<engine::GameObject> goDialog_general;
    engine::Ref<engine::GameObject> goDialog_mission;
    /// The dialog chosen by the last game over.
    engine::Ref<engine::GameObject> goDialog_use;
    /// The on-foot HUD group, hidden when the dialog shows.
    engine::Ref<engine::GameObject> humanUIHolder;
    engine::Ref<GeneralSE> generalSE;
    /// Faded out at a game over (may be none).
    engine::Ref<BGMManager> bgmManager;
    /// The life-recovery offer, withdrawn at a game over (may be none).
    engine::Ref<RecoverBtn> recoverBtn;
    /// Shows the banner with the game-over dialog (may be none).
    engine::Ref<AdManager> adManager;
    /// The HUD, whose money shows the medical fee taken.
    engine::Ref<UIinPlay> uiInPlay;
    /// Full-screen panel shown before a scene change (may be none).
    engine::Ref<engine::GameObject> loadingPanel;

    /// Tag of the character waypoints' trigger volumes.
    static constexpr const char* WP_CHARA_TAG = "WP_Stage_Chara";
    /// Every character waypoint of the stage, filled at bring-up. Gathered from the objects tagged
    /// WP_CHARA_TAG on the first lookup when nothing has filled it.
    std::vector<engine::Ref<engine::Transform>> wps_chara;
    /// wps_chara without the destroyed entries, gathered first when nothing has filled it.
    const std::vector<engine::Ref<engine::Transform>>& GetWPsChara();

    /// The position of the character waypoint closest to `pos` (straight-line distance; the first of
    /// equal distances wins); `pos` itself when the stage has none. NPCs returning to the network
    /// head there.
    engine::Vector3 GetClosestWPpos(const engine::Vector3& pos);

    /// Ends play (order above); also writes the event "gameOver" with the type.
    void GameOver(GOType type);
    /// Charges the smaller of the money held and TransData::fixedMedicalCost (TransData::realMedicalCost).
    static void PayMedicalCost();
    /// Plays "gameOver", hides the on-foot HUD, shows the chosen dialog and the banner.
    void DispGameOverDialog();
    /// The general dialog's continue: hands the ad manager the default interstitial threshold and
    /// reloads the play scene.
    void Continue();
    /// Shows loadingPanel and loads the scene `next` by name.
    void SceneTransition(const std::string& next);
};

}  // namespace game
