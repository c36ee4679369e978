#pragma once
// Ragdoll: on each ragdoll template's root: the dead body of a figure, jointed limbs on the
// "Ragdoll" layer that keep the looks of the figure that died. Its own short animation runs for
// `delayTime` seconds; then its animator is switched off and the limbs follow physics alone. The
// ragdoll stays in the world (a mission removes the ragdolls of its figures with it). Limbs on the
// ragdoll's layer do not collide with each other.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace game {

class CharaAppear;

class Ragdoll : public engine::Behaviour {
  public:
    /// Seconds the template's own animation runs before the body goes limp (set in the template).
    float delayTime = 0.2f;
    /// An appearance has been given by Initiate.
    bool haveSet = false;
    /// The ragdoll's own figures and materials, fetched at creation (required).
    engine::Ref<CharaAppear> charaAppear;
    /// The ragdoll's animator, fetched at creation (may be none).
    engine::Ref<engine::Animator> anim;

    /// Shows figure `figureIndex` with material `matIndex` and marks haveSet.
    void Initiate(int figureIndex, int matIndex);

  protected:
    void Awake() override;
    /// Without Initiate, a random figure with a random material; then the limp timer.
    void Start() override;
};

}  // namespace game
