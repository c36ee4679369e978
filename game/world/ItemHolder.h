#pragma once
// ItemHolder: the pick-up object that carries one item model. It lies in the city (a rigid body
// with a solid collider and the pick-up trigger `pickCol`), is carried in a figure's left hand,
// eaten, dropped or thrown. A thrown item is armed 0.2 s after the throw with a Damager of its
// model's damage and hurts at most once: its next trigger contact disarms it.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class AudioClip;
}

namespace game {

class ItemParam;

class ItemHolder : public engine::Behaviour {
  public:
    /// Seconds the holder is hidden by a pick-up (the pick-up motion).
    static constexpr float PICKUP_HIDE = 0.5f;
    /// Seconds after a release before pickCol offers the pick-up again.
    static constexpr float PICKCOL_DELAY = 0.1f;
    /// Seconds after a throw before the item is armed.
    static constexpr float ARM_DELAY = 0.2f;

    /// The trigger volume that offers the pick-up action (set by the template).
    engine::Ref<engine::GameObject> pickCol;
    /// The item model inside (made by the ItemGenerator).
    engine::Ref<engine::GameObject> content;
    /// Local position and rotation of the holder in a hand (set by the template).
    engine::Ref<engine::Transform> heldPos;
    /// Played at the holder when a thrown item hits a person.
    std::shared_ptr<const engine::AudioClip> hitSE;
    /// The item was carried by a person: it never spoils.
    bool owned = false;
    /// A damage trigger is attached (thrown item in flight).
    bool haveDamager = false;

    /// The content's parameters; null before the content exists.
    ItemParam* Param() const;

    /// Hides the holder for PICKUP_HIDE seconds.
    void PickedUp();
    /// Puts the holder in the left hand of `chara` (the figure's root) at heldPos, held.
    void Held(engine::GameObject& chara);
    /// Held: gravity off, kinematic, the solid collider off, pickCol hidden. Not held: gravity on,
    /// dynamic, the solid collider on, pickCol shown again PICKCOL_DELAY later.
    void BeingHeld(bool on);
    /// Detaches the holder from any parent and lets it fall free.
    void Released();
    /// Destroys the holder after `lag` seconds (the figure eats it meanwhile).
    void Eaten(float lag);
    /// Arms the item ARM_DELAY seconds later.
    void PreAddDamager();

    /// While armed: plays hitSE on a person ("NPC" or "Head"), then disarms.
    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    /// Checks the template's pick-up volume and hand placement (required).
    void Awake() override;

  private:
    void AddDamager();
    void ShowPickCol(bool show) const;
};

}  // namespace game
