#pragma once
// MissionDetail: the part every mission screen shares (the briefing and the clear dialog): the
// mission's number, title, reward and best time.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mission/MD_Info.h"
#include "game/ui/ListDialog.h"

namespace game {

class MissionDetail : public ListDialog {
  public:
    int id = 0;
    engine::Ref<engine::Text> idTxt;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> reward;
    engine::Ref<engine::Text> recordAmount;
    std::shared_ptr<const MD_Info> md_info;
    engine::Ref<engine::Image> medal;

    /// Shows the dialog and fills it for mission `id` (number id + 1, title in the current language,
    /// reward, best time).
    virtual void Open(int missionId);
    using ListDialog::Open;

    /// "-" for no time (approximately 0, or not above 0), "So long" from 3600 s, else whole seconds
    /// as "mm:ss".
    static std::string ConvertTimeToTxt(float time);
};

}  // namespace game
