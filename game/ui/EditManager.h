#pragma once
// EditManager: the character edit screen. Two categories: the list of owned characters (Chara) and
// the colour chooser with the figure on show (Color). The screen opens on the category used last
// (class-wide, the list the first time). Choosing a character stores it at once; "L" and "R" step
// through the colours of the body, wrapping around, and store the colour at once.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/ListDialog.h"

namespace game {

class AssetContainer;
class CharaAppear;
class EditItem_Chara;
class UIinEdit;

class EditManager : public ListDialog {
  public:
    enum class State { None = 0, Chara = 1, Color = 2 };

    /// The category shown last (class-wide; Chara at program start).
    static State transState;

    State state = State::None;
    /// Category buttons: 0 Chara, 1 Color.
    std::vector<engine::Ref<engine::Image>> cateBtnImgs;
    engine::Color selectedColor_cateBtn{0.72f, 0.30f, 0.02f, 1.0f};
    engine::Color unSelectedColor_cateBtn{0.35f, 0.35f, 0.40f, 1.0f};
    /// The character list and the colour chooser.
    engine::Ref<engine::GameObject> sv_Chara;
    engine::Ref<engine::GameObject> colorUIHolder;
    /// Colour of the selected character button (the others are black).
    engine::Color selectedColor{0.72f, 0.30f, 0.02f, 1.0f};
    engine::Ref<EditItem_Chara> selectedItemBtn;
    engine::Ref<UIinEdit> uiInEdit;
    /// Parent of the figure in the colour chooser, and the figure.
    engine::Ref<engine::Transform> bodyHolder;
    engine::Ref<engine::GameObject> currentBody;
    /// Gives the character body templates.
    engine::Ref<AssetContainer> assetContainer;
    engine::Ref<CharaAppear> charaAppear;
    engine::Ref<engine::GameObject> currentFigure;
    /// "3/8": colour number and colour count.
    engine::Ref<engine::Text> colorIndexTxt;

    void SetState(State s);
    /// Builds the saved character in the colour chooser.
    void GenerateBody();
    /// Dresses the figure in colour `matIndex` and shows its number.
    void SetMat(int matIndex);
    /// "R" the next colour, "L" the previous one (wrapping); stores it.
    void ChangeColor(std::string_view dir);
    /// A button for every owned character.
    void SetItems() override;
    void GenerateItem(int id) override;
    /// Marks `btn` selected (and the previous one not).
    void OnItemBtnClicked(EditItem_Chara& btn);

  protected:
    void Start() override;
};

}  // namespace game
