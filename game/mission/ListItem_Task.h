#pragma once
// ListItem_Task: one task or challenge of a list: its label, a check mark when achieved and a "new"
// mark when achieved for the first time in the run just played.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/ListItem.h"

namespace game {

class ListItem_Task : public ListItem {
  public:
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::GameObject> checkMark;
    engine::Ref<engine::GameObject> newTxt;

  protected:
    void Awake() override;
};

}  // namespace game
