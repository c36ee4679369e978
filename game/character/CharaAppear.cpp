/*
 * Switches a body between its modelled people by activating one figure object and hanging the
 * shared skeleton beneath it, and attaches head masks loaded by name. ShowFigure first runs
 * HideAllFigures, so each change starts with no figure active and the skeleton back under the
 * body's root.
 */
#include "game/character/CharaAppear.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace game {

void CharaAppear::HideAllFigures() {
    if (skeleton) {
        skeleton->SetParent(&transform(), false);
    }
    for (const engine::Ref<engine::GameObject>& figure : figures) {
        if (figure) {
            figure->SetActive(false);
        }
    }
}

engine::GameObject* CharaAppear::ShowFigure(int figureIndex, int matIndex) {
    HideAllFigures();
    // The bounds are tested before the subscript, so figures is read only with a valid index; an
    // empty entry counts as no figure, and the body then stays hidden.
    if (figureIndex < 0 || figureIndex >= figureCount() || !figures[static_cast<size_t>(figureIndex)]) {
        return nullptr;
    }
    engine::GameObject& figure = *figures[static_cast<size_t>(figureIndex)];
    if (skeleton) {
        skeleton->SetParent(&figure.transform(), false);
    }
    figure.SetActive(true);
    if (matIndex >= 0 && matIndex < materialCount()) {
        if (auto* mesh = figure.GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) {
            mesh->SetMaterial(materials[static_cast<size_t>(matIndex)]);
        }
    }
    return &figure;
}

engine::GameObject* CharaAppear::SetHeadObj(CharaSetter::HeadObj headObj) {
    const char* name = CharaSetter::HeadObjName(headObj);
    if (!name || !head) {
        return nullptr;
    }
    auto mask = engine::Resources::Load<engine::Template>(std::string("Head/") + name);
    if (!mask) {
        engine::Log::Warning("CharaAppear: no head mask template 'Head/", name, "'");
        return nullptr;
    }
    return &engine::Instantiate(*mask, head.get());
}

}  // namespace game
