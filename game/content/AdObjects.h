#pragma once
// The ad objects every scene has: the primary SDK's two services (kept across scene loads; the copies
// later scenes make remove themselves) and the scene's own AdManager.

namespace game {

class ActManager;
class AdManager;

/// Creates the ad services and the scene's AdManager (asking `actManager`, when given, about
/// missions) and returns the manager.
AdManager& BuildAdObjects(ActManager* actManager);

}  // namespace game
