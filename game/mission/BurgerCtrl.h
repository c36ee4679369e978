#pragma once
// BurgerCtrl: the flying burger, a hostile object that hovers around where it was created. At rest it
// turns slowly; then it drifts, turning faster, to a random point of its area and, on coming to
// rest, sprays a ring of six ketchup blobs (Bullet_Ketchup) outward and upward. A dead burger does
// nothing more; blobs already flying stay harmful.

#include <memory>

#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/math/Vector3.h"
#include "game/combat/ObjCtrl.h"

namespace game {

class BurgerCtrl : public ObjCtrl {
  public:
    enum class State { Still = 0, Move = 1 };
    /// Blobs in one ring, and their distance from the burger's centre when created (metres).
    static constexpr int RING_COUNT = 6;
    static constexpr float RING_RADIUS = 1.0f;
    /// The drift ends this close to its target, metres.
    static constexpr float ARRIVE_DISTANCE = 0.1f;

    State state = State::Still;
    /// Seconds in the current state.
    float elapsedTime = 0.0f;
    /// Seconds of rest before the next drift.
    float stillDuration = 3.0f;
    /// Centre of the drift area (the position at start).
    engine::Vector3 initPos;
    /// Horizontal radius and vertical half-height of the drift area, metres.
    float range_h = 6.0f;
    float range_v = 1.5f;
    engine::Vector3 moveTarget;
    /// Fraction of the remaining way covered per second.
    float speed_move = 1.2f;
    /// Turning speeds about the vertical axis, degrees per second.
    float speed_rotate_still = 30.0f;
    float speed_rotate_move = 120.0f;
    /// The ketchup blob.
    std::shared_ptr<const engine::Template> bulletTemplate;
    /// Range of the force of one ring, newtons for one physics step.
    float launchPower_min = 150.0f;
    float launchPower_max = 300.0f;

    void ChangeState(State s);
    /// Fires one ring, then ends after one frame.
    engine::Routine GenerateKetchup();
    /// Fires `count` blobs evenly around the burger's forward direction.
    void GenerateBullet(int count, float radius, float power);

  protected:
    void Awake() override;
    /// Takes the position where staging put the burger as the centre of its area.
    void Start() override;
    void Update() override;
};

}  // namespace game
