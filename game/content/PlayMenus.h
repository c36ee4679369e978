#pragma once
// The play scene's menus over the HUD: the ad objects, the pause menu with its controls, rating and
// settings dialogs, the map screen with the city drawn to the map's scale and its tutorial, the
// radar, and the recovery button with its dialog. Control names: "PauseBtn", "PauseCloseBtn",
// "HomeBtn", "ControlsBtn", "ShareBtn", "RateBtn", "SettingsBtn", "ControlsCloseBtn", "RateNowBtn",
// "NoThanksBtn", "MapBtn", "MapCloseBtn", "MapTutorialCloseBtn", "RecoverBtn", "RecoverPlayBtn",
// "RecoverCloseBtn".

namespace game {

class AssetContainer;
struct CityLayout;
struct PlayHud;

/// Registers the templates the menus use (the radar dot, the recovery drink); once per program.
void RegisterPlayMenuTemplates();
/// Builds every menu of the play scene and wires it to the HUD, the player and the managers.
void BuildPlayMenus(const PlayHud& hud, AssetContainer& container, const CityLayout& city);

}  // namespace game
