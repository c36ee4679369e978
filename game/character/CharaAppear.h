#pragma once
// CharaAppear: what one body template offers, on the body's root: the people modelled in it, the
// colour materials any of them may wear, and where a head mask goes. Every field is set by the body
// template; CharaSetter, the ragdolls and the character edit screen choose from these lists.
//
// Within body 0 the figures below TransMethod::GetFirstFemaleIndex(0) are male, the rest female.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/character/CharaSetter.h"

namespace engine {
class Material;
}

namespace game {

class CharaAppear : public engine::Component {
  public:
    /// The figures of the body, all inactive but the chosen one. Each carries its SkinnedMeshRenderer.
    std::vector<engine::Ref<engine::GameObject>> figures;
    /// Colour variants, any of which fits any figure.
    std::vector<std::shared_ptr<const engine::Material>> materials;
    /// Attachment point of a head mask (a child of the head bone).
    engine::Ref<engine::Transform> head;
    /// The skeleton's root bone (hips) of a living body, or none. It hangs under the shown figure, so
    /// that whoever draws the figure finds its bones beneath its renderer, and under the body's root
    /// while no figure is shown. Ragdolls leave it unset: their limbs follow physics, not a pose.
    engine::Ref<engine::Transform> skeleton;

    /// Shows figure `figureIndex` only (indices outside the list hide every figure) and gives its
    /// skinned mesh the material at `matIndex` (kept when out of range). Returns the shown figure.
    engine::GameObject* ShowFigure(int figureIndex, int matIndex);
    /// Deactivates every figure.
    void HideAllFigures();
    /// Loads the template "Head/" + the mask's name and attaches an instance under `head` at its
    /// local placement; HeadObj::None adds nothing. Returns the mask, or null.
    engine::GameObject* SetHeadObj(CharaSetter::HeadObj headObj);

    int figureCount() const { return static_cast<int>(figures.size()); }
    int materialCount() const { return static_cast<int>(materials.size()); }
};

}  // namespace game
