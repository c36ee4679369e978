#pragma once
// ThingEnemyStatus: a thing that is a mission target; every hit it survives flashes its renderer
// with the damaged material for DAMAGE_FLASH seconds.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/world/ThingStatus.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class ThingEnemyStatus : public ThingStatus {
  public:
    /// Seconds of game time the damaged material stays after a hit.
    static constexpr float DAMAGE_FLASH = 0.3f;

    /// The renderer to flash (set by the template).
    engine::Ref<engine::MeshRenderer> mr;
    /// mr's material at start, restored after each flash.
    std::shared_ptr<const engine::Material> mat_original;
    /// Shown during a flash (set by the template).
    std::shared_ptr<const engine::Material> mat_damaged;

    /// The common handling; then, when the thing survived, a flash. Overlapping flashes are allowed:
    /// the last to end restores mat_original.
    void Attacked(const AttackedData& data) override;
    /// The hit flash routine.
    engine::Routine DamageEffect();

  protected:
    void Start() override;
};

}  // namespace game
