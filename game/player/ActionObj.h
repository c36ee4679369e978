#pragma once
// ActionObj: a spot where the context action button offers something: a trigger volume placed in the
// city or on an object (the bed, a shop counter, a car door, an item, a person). The player's figure
// (a collider tagged "Player") entering it opens the button with this spot; leaving it withdraws the
// offer. Pressing the button runs the spot's Act.
//
// Virtual operations, in slot order: the trigger entry and exit, EnterPlayer, ExitPlayer,
// IsClerkHere, GetTo, Act. An extension runs the base first.
//
// Adding a kind of spot: give Type a member (its value is scene data, so append) and
// ActionBtn::LABELS its row, then either serve it in ActionObj::Act (a kind a plain spot carries)
// or write a subclass ActionObj_<Kind> whose Act override carries it out through the button's
// public operations. The button itself never switches over kinds.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class ActionBtn;

class ActionObj : public engine::Behaviour {
  public:
    /// What the spot offers. The values are stable (scene data and tests use them).
    enum class Type {
        Sleep = 0,
        BuyGun = 1,
        BuyChara = 2,
        EditChara = 3,
        Up = 4,
        Down = 5,
        Item = 6,
        GetInVehicle = 7,
        Talk = 8,
    };
    static constexpr int TYPE_COUNT = 9;
    /// The tag of the colliders that count as the player entering.
    static constexpr std::string_view PLAYER_TAG = "Player";

    Type type = Type::Sleep;
    /// The button this spot opened, remembered on entry.
    engine::Ref<ActionBtn> actionBtn;

    /// Takes the action button from the entering figure's RefHolder, remembers it and opens it with
    /// this spot. A figure without a RefHolder or button is a wiring fault (logged).
    virtual void EnterPlayer(engine::Collider& other);
    /// Tells the remembered button, if any, that the player left this spot (ActionBtn::Leave).
    virtual void ExitPlayer(engine::Collider& other);
    /// Whether a clerk stands at this spot's counter; the base answers false.
    virtual bool IsClerkHere() const;
    /// Where the spot moves the player; the base answers none.
    virtual engine::Transform* GetTo() const;
    /// The press of `btn` while it offers this spot. The base serves the kinds a plain spot carries
    /// (Sleep, EditChara); any other kind on a plain spot is a scene fault (logged, nothing done).
    virtual void Act(ActionBtn& btn);

  protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
