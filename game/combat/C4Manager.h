#pragma once
// C4Manager: the player's placed remote bombs, oldest first, and the blast switch. The blast button
// is shown exactly while a bomb is placed; each press blows one bomb, the oldest, BLAST_DELAY seconds
// after the detonator sound. One per play scene.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class GeneralSE;
class UIinPlay;

class C4Manager : public engine::Behaviour {
  public:
    /// Seconds from the press (and its sound) to the blast.
    static constexpr float BLAST_DELAY = 0.2f;

    /// The placed bombs, oldest first.
    std::vector<engine::Ref<engine::GameObject>> c4s;
    /// The blast button's object (set by the scene; may be none).
    engine::Ref<engine::GameObject> blastBtn;
    /// The HUD (for the toast) and the sound catalogue (set by the scene).
    engine::Ref<UIinPlay> uiInPlay;
    engine::Ref<GeneralSE> generalSE;

    /// A bomb was placed: it learns this manager and joins the end of the list.
    void Add(engine::GameObject& c4);
    /// A bomb object is going away: it leaves the list.
    void Remove(engine::GameObject& c4);
    /// The blast button's handler: the "blastC4" sound now, Blast() after BLAST_DELAY.
    void SwitchOn();
    /// Explodes the oldest bomb and destroys its object (it leaves the list as it goes); with no bomb,
    /// only the toast.
    void Blast();
    /// True while a placed bomb waits for the blast; says nothing.
    bool AnyPlaced();
    /// True, after showing the "no bomb" toast, when no bomb is placed.
    bool ListIsEmpty();

    void Inspect(engine::Inspector& out) const override;

  protected:
    void Start() override;

  private:
    /// Shows the blast button exactly while c4s is not empty.
    void UpdateBlastBtn();
};

}  // namespace game
