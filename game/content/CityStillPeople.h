#pragma once
// The people of the Play scene who do not come from the waypoint network: the still points of the
// city layout (benches, groups, lying and posing people, the named figures) and the clerks at the
// shop counters. Building them also readies the scene's asset container for every NPC the city
// makes (the civilian and fighter templates, the street fighters' parameters, the folder of the
// stage's people) and puts the buildings and outer walls on the layer fleeing civilians run to.

namespace game {

struct CityLayout;
class AssetContainer;

/// Size of a clerk place's volume behind its counter, metres (x across, y up, z deep).
inline constexpr float CLERK_PLACE_WIDTH = 1.6f;
inline constexpr float CLERK_PLACE_HEIGHT = 2.0f;
inline constexpr float CLERK_PLACE_DEPTH = 1.2f;

/// "NamedParam/NamedParam_" + index.
const char* NamedParamFolder();

/// Call while the Play scene is built, after the container has its body templates and before the
/// waypoint network is built (its population uses the templates set here).
void BuildCityStillPeople(const CityLayout& city, AssetContainer& container);

}  // namespace game
