#pragma once
// MissionListDialog: the list of open missions, reached from the HUD's mission button. While it is
// open the game stands still and the banner shows.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/ui/ListDialog.h"

namespace game {

class AdManager;
class MissionDesc;
class UIinPlay;

class MissionListDialog : public ListDialog {
  public:
    engine::Ref<MissionDesc> missionDesc;
    engine::Ref<engine::GameObject> missionDetailDialog;
    /// The tutorial pointer at the mission button; hidden once the list opens.
    engine::Ref<engine::GameObject> tutorial_missionBtn;
    engine::Ref<UIinPlay> uiInPlay;
    engine::Ref<AdManager> adManager;
    engine::Color cannotPlay{0.5f, 0.5f, 0.5f, 1.0f};

    /// Shows the list, rebuilt, and the banner; stops time.
    void Open() override;
    /// Hides the list and the banner and restores time.
    void Close() override;
    /// One item per open mission, ids 0 .. 14 in order.
    void SetItems() override;
    void GenerateItem(int id) override;

  protected:
    void Awake() override;
};

}  // namespace game
