#pragma once
// AdServiceMain: the primary SDK's banner and interstitial, one instance for the whole run of the
// program (a later copy, made by the next scene, removes itself). At set-up it starts the SDK,
// creates the banner (hidden) and loads an interstitial; a closed interstitial is replaced by a new
// one at once.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class AdServiceMain : public engine::Behaviour {
  public:
    /// The surviving instance (class-wide; none in a new runtime).
    static engine::Ref<AdServiceMain> script;

    /// An interstitial is loaded.
    bool IsInterstitialLoaded() const;
    /// Shows the loaded interstitial; when it closes a new one is loaded.
    void ShowInterstitial();

  protected:
    void Awake() override;
};

}  // namespace game
