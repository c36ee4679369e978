#pragma once
// EditItem_Chara: one owned character in the edit screen's list ("CharaBtn_<index>"). Clicking it
// stores the character as the player's and marks it selected.

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/ListItem.h"

namespace game {

class EditManager;

class EditItem_Chara : public ListItem {
  public:
    /// The character's picture (its button background) and its name label (set by the template;
    /// required).
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<EditManager> editCharaDialog;

    /// Stores the id and shows the character's picture "Img_Chara/" + id.
    void Initialize(int newId) override;
    /// Stores the character as the player's ("PlayerParam?tag=Chara") and selects this button.
    void OnClick() override;

  protected:
    /// ListItem's click hook; checks the picture and the label.
    void Awake() override;
};

}  // namespace game
