#pragma once
// ObjStatus: the life of everything that can be hurt (the player, people, cars, crates), and the
// only way damage reaches it: an AttackedData handed to Attacked. Subclasses extend the virtual
// operations (set-up, ChangeLife, Attacked, Die, SendFlag); an extension runs the base first.
//
// This is the first part of the class: life, the last attack, the life change and death rules.
// The wanted-level share of an attack, the mission flag report, the above-sign and the radar marker
// join it with the wanted level, the missions and the radar.

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "game/combat/AttackedData.h"

namespace game {

class ObjStatus : public engine::Behaviour {
  public:
    /// Who created the object.
    enum class Origin { Stage = 0, Act = 1, Star = 2 };
    /// What the object's death reports to the running mission.
    enum class Flag { None = 0, Clear = 1, GameOver = 2 };

    /// Maximum life; copied from `life` at set-up.
    float initLife = 0.0f;
    /// Current life, 0 .. initLife. Its starting value is set on the object before set-up.
    float life = 100.0f;
    Origin origin = Origin::Stage;
    Flag flag = Flag::None;
    /// The last attack received; none before the first.
    std::optional<AttackedData> attackedData;
    /// `playerPos` and `hitPos` of the last attack (none when it had none).
    std::optional<engine::Vector3> attackPlayerPos;
    std::optional<engine::Vector3> hitPos;
    /// True only on the player.
    bool isPlayer = false;
    /// Attacks on this object never raise the wanted level.
    bool notIncreaseStarValue = false;
    /// True once Die has run; later attacks are ignored.
    bool dead = false;

    bool IsActObj() const { return origin == Origin::Act; }
    bool IsStarObj() const { return origin == Origin::Star; }

    /// life = clamp(life + amount, 0, initLife): positive heals, negative hurts.
    virtual void ChangeLife(float amount);
    /// The one damage path: ignored once dead; stores the record and its positions, removes its
    /// damage through ChangeLife and runs Die when life reaches 0.
    virtual void Attacked(const AttackedData& data);
    /// Marks the object dead and reports its flag.
    virtual void Die();
    /// Reports this object's death to the running mission (nothing while no mission runs).
    virtual void SendFlag() {}

    void Inspect(engine::Inspector& out) const override;

  protected:
    /// The set-up step: initLife = life.
    void Start() override;
};

}  // namespace game
