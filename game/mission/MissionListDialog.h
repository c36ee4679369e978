#pragma once
// MissionListDialog: the list of open missions, reached from the HUD's mission button. While it is
// open the game stands still.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/ui/ListDialog.h"

namespace game {

class MissionDesc;
class UIinPlay;

class MissionListDialog : public ListDialog {
  public:
    engine::Ref<MissionDesc> missionDesc;
    engine::Ref<engine::GameObject> missionDetailDialog;
    /// The tutorial pointer at the mission button; hidden once the list opens.
    engine::Ref<engine::GameObject> tutorial_missionBtn;
    engine::Ref<UIinPlay> uiInPlay;
    engine::Color cannotPlay{0.5f, 0.5f, 0.5f, 1.0f};

    /// Shows the list, rebuilt, and stops time.
    void Open() override;
    /// Hides the list and restores time.
    void Close() override;
    /// One item per open mission, ids 0 .. 14 in order.
    void SetItems() override;
    void GenerateItem(int id) override;
};

}  // namespace game
