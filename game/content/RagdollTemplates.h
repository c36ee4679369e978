#pragma once
// The ragdolls: one template per character body, "Ragdoll/Ragdoll_" + the body's name, with the same
// figures and materials as the body (from "CharaBody/BodyLooks") over a skeleton of jointed limbs.
// Every object of a ragdoll is on layer RAGDOLL_LAYER ("Ragdoll") and its limbs are tagged
// "Ragdoll", which is how the damage model, explosions and the NPCs' ground sight recognise a dead
// body.
//
//   Ragdoll_<name>      Ragdoll, CharaAppear, Animator ("Anim/Ragdoll")
//   +- Hips ...         limbs with Rigidbody + collider, joined to their parent limb:
//                       hips, chest, head, upper and lower arms and legs (ball joints at the
//                       shoulders, hips, waist and neck; hinges at the elbows and knees)
//   +- Figure_0 ..      as on the body, inactive until Initiate (or a random one) shows one

#include <string>

namespace game {

/// The layer of ragdoll limbs and its name (layer 8 is the player's, 10 the bullets').
inline constexpr int RAGDOLL_LAYER = 9;
inline constexpr const char* RAGDOLL_LAYER_NAME = "Ragdoll";

/// "Ragdoll/Ragdoll_" + body name.
std::string RagdollPath(const std::string& bodyName);

/// Names the "Ragdoll" layer and registers one ragdoll template per body. Called by RegisterContent;
/// calling it again is harmless.
void RegisterRagdollTemplates();

}  // namespace game
