#pragma once
// StarObjUpdater: keeps the wanted-level squad. Every STEP_INTERVAL seconds of game time, while the
// meter is above 0, it brings the squad one fighter toward min(level, MAX_FIGHTERS): it forgets the
// fighters that are gone, then adds one new fighter (StarObjGenerator) or dismisses the oldest.
// Fighters listed when the meter reaches 0 stay until killed or until they leave by themselves.
// Sits on the StarManager's object.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class StarManager;
class StarObjGenerator;

class StarObjUpdater : public engine::Behaviour {
  public:
    /// Seconds of game time between squad steps; the first comes this long after the start.
    static constexpr float STEP_INTERVAL = 3.0f;
    /// Largest squad.
    static constexpr int MAX_FIGHTERS = 6;

    /// Taken from the same object at start when unset.
    engine::Ref<StarManager> starManager;
    engine::Ref<StarObjGenerator> starObjGenerator;
    /// The squad, oldest first.
    std::vector<engine::Ref<engine::GameObject>> fighters;

    /// One squad step toward min(level, MAX_FIGHTERS).
    void UpdateObjCount();
    /// One step toward `count` fighters: at most one added or dismissed.
    void UpdateFighter(int count);

    void Inspect(engine::Inspector& out) const override;

  protected:
    void Start() override;

  private:
    engine::Routine ObjUpdater();
};

}  // namespace game
