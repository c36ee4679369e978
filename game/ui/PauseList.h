#pragma once
// PauseList: a list area of the pause menu. The menu shows no entries: UpdateList only clears what
// is under `content_current`.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace game {

class PauseDialog;
class UIinPlay;

class PauseList : public engine::Behaviour {
  public:
    std::shared_ptr<const engine::Template> itemTemplate_current;
    std::shared_ptr<const engine::Template> itemTemplate_mission;
    engine::Ref<engine::Transform> content_current;
    engine::Ref<engine::Transform> content_mission;
    engine::Ref<PauseDialog> pauseDialog;
    engine::Ref<engine::GameObject> missionDetailDialog;
    engine::Ref<UIinPlay> uiInPlay;

    /// Destroys every child of content_current.
    void UpdateList();
    /// Nothing to set up.
    void Setup() {}
    /// No entries.
    void SetItems() {}
};

}  // namespace game
