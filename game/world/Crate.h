#pragma once
// Crate: a breakable crate inside its CrateHolder. When its life reaches 0 it opens: the holder puts
// its money out and the crate is destroyed. Its death replaces the common handling (a crate reports
// nothing to missions and has no marker).

#include "engine/core/Ref.h"
#include "game/world/ThingStatus.h"

namespace game {

class CrateHolder;

class Crate : public ThingStatus {
  public:
    /// The holder that contains the crate (set by the template).
    engine::Ref<CrateHolder> crateHolder;

    /// Opens the crate: GenerateItem on the holder, then destroys the crate. Also marks it dead, so a
    /// second hit in the same frame cannot open it twice.
    void Die() override;
};

}  // namespace game
