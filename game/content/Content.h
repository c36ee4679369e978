#pragma once
// The game's content: registers every scene and template once per program, before any runtime loads
// a scene. Executables and scenario tests call it at start-up; calling it again is harmless.

namespace game {

void RegisterContent();

}  // namespace game
