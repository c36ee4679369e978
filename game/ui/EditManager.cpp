/*
 * Runs the character edit screen, switching between the character list and the colour chooser and
 * saving each choice as it is made. Start applies the remembered category, then fills the list,
 * which highlights the saved character. SetState governs the life of the figure on show: it is
 * built on entering the colour category and destroyed on leaving it.
 */
#include "game/ui/EditManager.h"

#include "engine/core/Runtime.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Template.h"
#include "engine/math/Mathf.h"
#include "engine/platform/SaveStore.h"
#include "game/character/CharaAppear.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/BuyItemData.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransMethod.h"
#include "game/ui/EditItem_Chara.h"

namespace game {

EditManager::State EditManager::transState = EditManager::State::Chara;

namespace {
const engine::StaticReset resetEditManager([] { EditManager::transState = EditManager::State::Chara; });
}  // namespace

void EditManager::Start() {
    // A fresh screen has state None, so this call gets past the early return in SetState even for
    // Chara, and the buttons and panels receive their first set-up.
    SetState(transState);
    UpdateList();
}

void EditManager::SetState(State s) {
    // Without this return, choosing Color twice would build a second body and drop the reference
    // to the first.
    if (s == state) {
        return;
    }
    state = s;
    transState = s;
    for (const auto& img : cateBtnImgs) {
        if (img) {
            img->color = unSelectedColor_cateBtn;
        }
    }
    const size_t selected = s == State::Color ? 1 : 0;
    if (selected < cateBtnImgs.size() && cateBtnImgs[selected]) {
        cateBtnImgs[selected]->color = selectedColor_cateBtn;
    }
    if (sv_Chara) {
        sv_Chara->SetActive(s != State::Color);
    }
    if (colorUIHolder) {
        colorUIHolder->SetActive(s == State::Color);
    }
    if (s == State::Color) {
        GenerateBody();
    } else if (currentBody) {
        engine::Destroy(*currentBody);
        currentBody = nullptr;
    }
}

void EditManager::GenerateBody() {
    if (!assetContainer || assetContainer->charaBodyTemplate.empty() ||
        !assetContainer->charaBodyTemplate[0]) {
        return;
    }
    engine::GameObject& body = engine::Instantiate(*assetContainer->charaBodyTemplate[0],
                                                   transform().position(), transform().rotation());
    body.transform().SetParent(bodyHolder.get(), false);
    body.transform().SetLocalPosition(transform().position());
    body.transform().SetLocalRotation(transform().rotation());
    currentBody = body;
    charaAppear = body.GetComponent<CharaAppear>();
    if (!charaAppear) {
        return;
    }
    charaAppear->HideAllFigures();
    // A negative index becomes figure 0.
    const int figure = engine::Mathf::Max(0, TransMethod::GetPlayerFigureIndex());
    // Shown with material -1 first, so currentFigure is set even when SetMat returns early for a
    // body without materials.
    currentFigure = charaAppear->ShowFigure(figure, -1);
    SetMat(TransMethod::GetPlayerMatIndex());
}

void EditManager::SetMat(int matIndex) {
    if (!charaAppear || charaAppear->materialCount() == 0) {
        return;
    }
    const int figure = engine::Mathf::Max(0, TransMethod::GetPlayerFigureIndex());
    currentFigure = charaAppear->ShowFigure(figure, matIndex);
    if (colorIndexTxt) {
        // The index counts from 0 and the text from 1: index 2 of 8 colours shows "3/8".
        colorIndexTxt->text =
            std::to_string(matIndex + 1) + "/" + std::to_string(charaAppear->materialCount());
    }
}

void EditManager::ChangeColor(std::string_view dir) {
    int m = TransMethod::GetPlayerMatIndex();
    const int count = charaAppear ? charaAppear->materialCount() : 0;
    // With 8 colours, "R" takes 7 to 0 and "L" takes 0 to 7. With no materials, or another `dir`,
    // the index is saved back unchanged.
    if (count > 0 && dir == "R") {
        m = m + 1 >= count ? 0 : m + 1;
    } else if (count > 0 && dir == "L") {
        m = m - 1 < 0 ? count - 1 : m - 1;
    }
    engine::SaveStore::Save(SaveKey::PlayerMat, m);
    SetMat(m);
}

void EditManager::SetItems() {
    for (int id = 0; id < static_cast<int>(BuyItemData::price_chara.size()); ++id) {
        if (engine::SaveStore::LoadBool(SaveKey::WithId(SaveKey::HaveChara, id))) {
            GenerateItem(id);
        }
    }
}

void EditManager::GenerateItem(int id) {
    auto* item = dynamic_cast<EditItem_Chara*>(&CreateItem(id));
    if (!item) {
        return;
    }
    item->gameObject().name = "CharaBtn_" + std::to_string(id);
    item->editCharaDialog = *this;
    // Brings the highlight back after a rebuild, as the new buttons start without one.
    if (id == engine::SaveStore::LoadInt(SaveKey::PlayerChara)) {
        OnItemBtnClicked(*item);
    }
}

void EditManager::OnItemBtnClicked(EditItem_Chara& btn) {
    // The old button turns black before the new one is coloured, so clicking the selected button
    // again leaves it highlighted.
    if (selectedItemBtn && selectedItemBtn->image) {
        selectedItemBtn->image->color = engine::Color::black;
    }
    selectedItemBtn = btn;
    if (btn.image) {
        btn.image->color = selectedColor;
    }
}

}  // namespace game
