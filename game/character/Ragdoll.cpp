#include "game/character/Ragdoll.h"

#include "engine/anim/Animator.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "game/character/CharaAppear.h"

namespace game {

void Ragdoll::Awake() {
    if (!charaAppear) {
        charaAppear = GetComponent<CharaAppear>();
    }
    if (!anim) {
        anim = GetComponent<engine::Animator>();
    }
    engine::CheckRequired(*this, charaAppear != nullptr, "its CharaAppear");
    // Limbs of ragdolls never collide with one another: the joints keep the body's shape, and
    // limbs that start overlapping (a hand beside a thigh) must not push the body apart.
    const int layer = gameObject().layer();
    if (!engine::Physics::GetIgnoreLayerCollision(layer, layer)) {
        engine::Physics::IgnoreLayerCollision(layer, layer);
    }
}

void Ragdoll::Initiate(int figureIndex, int matIndex) {
    charaAppear->ShowFigure(figureIndex, matIndex);
    haveSet = true;
}

void Ragdoll::Start() {
    if (!haveSet) {
        const int figure = engine::Random::Range(0, charaAppear->figureCount());
        const int mat = engine::Random::Range(0, charaAppear->materialCount());
        charaAppear->ShowFigure(figure, mat);
    }
    Invoke(
        "GoLimp",
        [this] {
            if (anim) {
                anim->SetEnabled(false);
            }
        },
        delayTime);
}

}  // namespace game
