#pragma once
// AdManager: when ads are shown in a scene, one per scene. The banner is shown while a dialog or
// menu covers the play screen; interstitial points gathered at scene changes and mission clears show
// a full-screen ad once they reach the occasion's threshold, but never during a mission. Ads that are
// not loaded are skipped: nothing here ever waits for an ad.
//
// At start, by scene: "Home" and "Play" count a point with the threshold handed over by the previous
// scene (thresFromPreScene, if any) and "Play" hides the banner; "Edit" shows the banner.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class ActManager;

class AdManager : public engine::Behaviour {
  public:
    /// Points needed for an interstitial when a scene change hands no other threshold.
    static constexpr int DEFAULT_THRESHOLD = 4;
    /// The threshold a mission quit hands to the next scene.
    static constexpr int QUIT_THRESHOLD = 5;

    /// Interstitial points gathered (class-wide, 3 at program start; 0 after each interstitial).
    static int interPointCount;
    /// Threshold handed to the next scene's ad manager; 0 = none (class-wide).
    static int thresFromPreScene;

    /// The HUD spacer that makes room for the banner, shown and hidden with it; optional.
    engine::Ref<engine::GameObject> bannerSpace;
    /// Asked whether a mission runs; optional (scenes without missions).
    engine::Ref<ActManager> actManager;

    /// Shows the banner (the primary SDK's, else the second SDK's own, if either has one) and the
    /// spacer.
    void ShowBanner();
    /// Hides the banner and the spacer.
    void HideBanner();
    /// Counts one point; outside a mission, once the count reaches `thres`, shows an interstitial
    /// (the primary SDK's, else outside development tools the second SDK's default ad) and starts
    /// counting again. With neither loaded the points stay for the next occasion.
    void AddInterPointCount(int thres);
    /// A mission runs and is not in its clear.
    bool IsOnAct() const;

  protected:
    void Start() override;

  private:
    /// Counts a point with the threshold handed over, if any, and clears it.
    void AddIPConStart();
};

}  // namespace game
