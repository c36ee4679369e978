#pragma once
// MapManager: the map screen. Opening it hides the play HUD, shows the map and the banner and stops
// game time (mission time too) until it is closed. The map's content is centred on the player's
// marker when it opens.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

class AdManager;
class MapMarker;
class UIinPlay;

class MapManager : public engine::Behaviour {
  public:
    engine::Ref<UIinPlay> uiInPlay;
    /// The map screen and the map's camera object (shown with the map; the camera is optional).
    engine::Ref<engine::GameObject> mapUIHolder;
    engine::Ref<engine::GameObject> cam_map;
    /// The pointer at the map button (hidden once the map has been opened; optional).
    engine::Ref<engine::GameObject> tutorial_map;
    engine::Ref<AdManager> adManager;
    /// The map's content (origin at the world origin) and the player's marker on it.
    engine::Ref<engine::RectTransform> mapContent;
    engine::Ref<MapMarker> playerMarker;

    /// Shows the map and the banner, hides the map pointer, stops time.
    void Open();
    /// Back to the HUD; hides the banner; time runs again.
    void Close();
    /// true: the map shows and the HUD hides; false: the reverse.
    void SwitchObj(bool toMap);
};

}  // namespace game
