#pragma once
// CharaSetter: assembles a human figure at set-up, on the figure's root. It chooses a body template,
// one figure (a modelled person) inside it and a colour material, builds the body under the root
// and wires it to the root's animation doorway and, for armed figures, to the equipped weapon and
// a new aim point.
//
// Where the choices come from: the player's from the progress store (body 0, the stored character
// and colour); any other figure's from a pending TempAppearParam hand-over (used once) or else from
// the values its template set. A -1 is drawn at random: the body over every body template, the
// figure within the range its `sex` allows, the material over the body's materials.
//
// The body templates are the scene's AssetContainer list. A scene without a container (test rigs,
// display scenes) builds body 0 from the template CHARA_BODY_CITY.

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace game {

class AssetContainer;
class CharaAppear;

class CharaSetter : public engine::Component {
  public:
    enum class Type { Player = 0, Civil = 1, Fighter = 2 };
    enum class Sex { Random = 0, Male = 1, Female = 2, None = 3 };
    enum class HeadObj { None = 0, Chicken = 1, Horse = 2 };

    /// Body 0, the set of the seven playable characters ("CharaBody/CharaBody_" + "City").
    static constexpr std::string_view CHARA_BODY_CITY = "CharaBody/CharaBody_City";

    /// Kind of figure (set in the template).
    Type type = Type::Civil;
    /// The body built at set-up, and its appearance table.
    engine::Ref<engine::GameObject> body;
    engine::Ref<CharaAppear> charaAppear;
    /// Index into the scene's body templates; -1 = random.
    int bodyIndex = -1;
    /// Index into the body's figures; -1 = random within `sex`.
    int figureIndex = -1;
    /// Which figures a random figure choice may take.
    Sex sex = Sex::Random;
    /// Index into the body's materials; -1 = random.
    int matIndex = -1;
    /// Found in the scene if not set.
    engine::Ref<AssetContainer> assetContainer;
    /// The invisible point that aiming and looking follow (player and fighters only).
    std::shared_ptr<const engine::Template> aimTargetTemplate;
    /// The aim point made from it at set-up (a root object of its own; it dies with the body).
    engine::Ref<engine::GameObject> aimTarget;
    /// Mask worn over the head.
    HeadObj headObj = HeadObj::None;

    /// Stores the choice and has the body attach the mask "Head/Chicken" or "Head/Horse".
    void SetHeadObj(HeadObj choice);

    /// "Chicken", "Horse", or null for None.
    static const char* HeadObjName(HeadObj headObj);
    /// The range of figure indices a random choice may take for `sex`, as [lo, hiExclusive), in a
    /// body of `figureCount` figures whose first female index is `firstFemale`.
    static void FigureRange(Sex sex, int figureCount, int firstFemale, int& lo, int& hiExclusive);

    void Inspect(engine::Inspector& out) const override;

  protected:
    /// The whole assembly (see the file comment), in the order the other set-ups rely on: the body
    /// and its components exist before any other component of the figure starts.
    void Awake() override;

  private:
    void TakeParameters();
    std::shared_ptr<const engine::Template> ChooseBodyTemplate();
    void BuildBody(const engine::Template& bodyTemplate);
    void ChooseFigureAndMaterial();
    void ConnectBody();
};

}  // namespace game
