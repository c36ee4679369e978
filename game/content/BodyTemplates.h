#pragma once
// The character bodies: one template per body, "CharaBody/CharaBody_" + its name, listed in body
// index order (body 0, "City", holds the seven playable characters as figures 0 to 6: 0-3 male,
// 4-6 female). Looks come from the data record "CharaBody/BodyLooks".
//
//   CharaBody_<name>          CharaAppear, CharaBody, FullBodyIK, Animator ("Anim/CharaBody"),
//   |                         AudioSource, BodySE (+ FootStep on bodies that sound their own steps)
//   +- Hips ... (humanoid skeleton; it hangs under the shown figure once one is chosen)
//   |  +- Chest: IK hand targets, rocket-launcher hand placements, PunchCol (fist volume, off)
//   |  +- Head:  HeadCol (trigger tagged "Head", layer "Head"), HeadPoint (where masks go)
//   +- Figure_0 .. Figure_n   one SkinnedMeshRenderer each, inactive as authored
//
// Also the small templates a figure uses: "Chara/AimTarget" (the invisible aim and look-at point)
// and "Chara/Exclamation" (the surprise mark over the head).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"

namespace game {

/// Body names in body index order.
const std::vector<std::string>& CharaBodyNames();
/// "CharaBody/CharaBody_" + name.
std::string CharaBodyPath(const std::string& name);
/// The body templates in index order, for the scene's AssetContainer::charaBodyTemplate.
std::vector<std::shared_ptr<const engine::Template>> LoadCharaBodyTemplates();

/// Registers everything a figure's body uses: the bodies, their ragdolls, the head masks, the
/// aim-target and surprise-mark templates, and names the "Ragdoll" layer. Called when the player's
/// template is registered (and so by RegisterContent); calling it again is harmless.
void RegisterBodyTemplates();

inline constexpr const char* AIM_TARGET_TEMPLATE = "Chara/AimTarget";
inline constexpr const char* EXCLAMATION_TEMPLATE = "Chara/Exclamation";

}  // namespace game
