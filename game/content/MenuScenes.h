#pragma once
// The menu scenes: "Loading" (the start-up scene: a loading bar while Home loads in the background),
// "Home" (the home screen: the start button leads into the city through a preloaded transition) and
// "Edit" (the character edit screen); HomeEditScenes builds the last two.

namespace game {

void RegisterMenuScenes();
void BuildLoadingScene();
void BuildHomeScene();
void BuildEditScene();

}  // namespace game
