#pragma once
// "Demo": a small scene for the runtime's own checks: a ground, a few boxes with behaviours, a timed
// routine. Used by the headless runner, the screenshot test and the benchmarks.

namespace game {

void RegisterDemoScene();
/// Builds the Demo scene's objects into the current runtime (the registered builder).
void BuildDemoScene();

}  // namespace game
