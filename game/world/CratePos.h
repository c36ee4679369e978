#pragma once
// CratePos: a possible crate spot. At start, with chance 1 in 3, it places a crate holder with its
// crate under itself (the template's local placement).

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"
#include "game/world/GizmoCube.h"

namespace game {

class CratePos : public GizmoCube {
  public:
    /// Chance of a crate is 1 in CRATE_ODDS (an integer draw 0 .. CRATE_ODDS-1 equal to 0).
    static constexpr int CRATE_ODDS = 3;

    /// The crate holder template with its crate.
    std::shared_ptr<const engine::Template> crateHolder;

  protected:
    void Start() override;
};

}  // namespace game
