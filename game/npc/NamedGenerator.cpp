/*
 * Creates a named figure in three steps: looks first, then the figure through the still point
 * beside it, then motion and name on the result.
 */
#include "game/npc/NamedGenerator.h"

#include "engine/core/GameObject.h"
#include "game/character/CharaAnim.h"
#include "game/character/CharaSetter.h"
#include "game/character/TempAppearParam.h"
#include "game/npc/NamedCtrl.h"
#include "game/npc/NamedParam.h"
#include "game/npc/StillNPCPoint.h"

namespace game {

engine::GameObject* NamedGenerator::Generate() {
    auto* point = GetComponent<StillNPCPoint>();
    if (!namedParam || !point) {
        return nullptr;
    }
    // Must precede GenerateNPC, since the looks apply to the next figure created.
    TempAppearParam::Set(namedParam->body, namedParam->figure, static_cast<int>(CharaSetter::Sex::None),
                         namedParam->mat);
    engine::GameObject* figure = point->GenerateNPC();
    if (!figure) {
        return nullptr;
    }
    if (!namedParam->motion.empty()) {
        if (auto* anim = figure->GetComponent<CharaAnim>()) {
            anim->SetAnim(namedParam->motion);
        }
    }
    // A template without NamedCtrl still yields a figure, only without name label or talk.
    if (auto* named = figure->GetComponent<NamedCtrl>()) {
        named->Activate(namedParam);
    }
    return figure;
}

}  // namespace game
