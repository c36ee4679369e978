#pragma once
// The first-start routine in every scene. Each scene builder calls AddFirstStartRoutine() before it
// creates anything else, so the routine wakes first (Awakes run in creation order) and every progress
// key exists before any reader wakes, whichever scene the program starts in (the start-up scene, or
// a scene named on the command line). The routine only creates missing keys: on later loads it
// writes nothing. Needs the runtime's progress database (a data folder).

namespace game {

void AddFirstStartRoutine();

}  // namespace game
