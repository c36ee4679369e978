/*
 * Shows one character button of the edit list and saves that character when clicked.
 */
#include "game/ui/EditItem_Chara.h"

#include <string>

#include "engine/core/ProgrammerError.h"
#include "engine/platform/SaveStore.h"
#include "game/foundation/DynamicLocalizer.h"
#include "game/foundation/SaveKey.h"
#include "game/ui/EditManager.h"

namespace game {

void EditItem_Chara::Awake() {
    ListItem::Awake();
    engine::CheckRequired(*this, image && nameTxt, "its picture and name label");
}

void EditItem_Chara::Initialize(int newId) {
    ListItem::Initialize(newId);
    image->sprite = "Img_Chara/" + std::to_string(newId);
    // Ids count from 0 and labels from 1, so id 0 reads "Character 1" in English.
    const std::string n = std::to_string(newId + 1);
    nameTxt->text = DynamicLocalizer::Get("Character " + n, "キャラ " + n, "Personaje " + n);
}

void EditItem_Chara::OnClick() {
    engine::SaveStore::Save(SaveKey::PlayerChara, id);
    // The choice is already saved at this point; the dialog only moves the highlight.
    if (editCharaDialog) {
        editCharaDialog->OnItemBtnClicked(*this);
    }
}

}  // namespace game
