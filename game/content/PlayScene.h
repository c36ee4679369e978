#pragma once
// "Play": the city. Built from the layout record "City/City" (every box a static object on the "City"
// layer with a box collider and a renderer of its colour, and an empty marker object for every named spot), a
// sun, the sky, ambient light and fog, the player from the "Player" template at the "PlayerStart" spot, the
// play HUD with its fade cover, the scene's AssetContainer and the developer shortcuts.

namespace game {

void RegisterPlayScene();
/// Builds the Play scene into the current runtime (the registered builder).
void BuildPlayScene();

}  // namespace game
