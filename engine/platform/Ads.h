#pragma once
// Ads: the runtime's two ads SDKs. Each may be absent (the desktop has no primary SDK; a plain test
// runtime has neither): the game asks first and skips an ad it cannot show, so ads never block.
// The executables and test fixtures install providers once after making the runtime:
//   runtime.Get<engine::Ads>().SetSecondary(std::make_unique<HouseAds>());

#include <memory>

#include "engine/core/RuntimeService.h"
#include "engine/platform/AdProvider.h"

namespace engine {

class Ads : public RuntimeService {
  public:
    /// The current runtime's ads (created, without providers, on first use).
    static Ads& Current();

    /// The primary SDK, or null.
    PrimaryAdProvider* primary() const { return primary_.get(); }
    /// The second SDK, or null.
    SecondaryAdProvider* secondary() const { return secondary_.get(); }
    void SetPrimary(std::unique_ptr<PrimaryAdProvider> provider) { primary_ = std::move(provider); }
    void SetSecondary(std::unique_ptr<SecondaryAdProvider> provider) { secondary_ = std::move(provider); }

  private:
    std::unique_ptr<PrimaryAdProvider> primary_;
    std::unique_ptr<SecondaryAdProvider> secondary_;
};

}  // namespace engine
