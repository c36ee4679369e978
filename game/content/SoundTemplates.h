#pragma once
// The play scene's sound objects: the effect catalogue (GeneralSE) and the music player
// (BGMManager), each on its own object with its audio source, their clips from the synthesised
// recipes ("Audio/<name>") and their volumes from the data asset SoundParam.

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class ActManager;
class AssetContainer;
class BGMManager;
class GeneralSE;

/// Adds the full effect catalogue, with an audio source, to `host`.
GeneralSE& BuildGeneralSE(engine::GameObject& host);
/// Creates the music player, starting the free-roaming track, and hands it to the container.
BGMManager& BuildBGMManager(AssetContainer& container, ActManager& actManager);

}  // namespace game
