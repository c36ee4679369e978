#pragma once
// The short-lived effect templates of combat: blood, impact smoke, the muzzle flash, the blast and
// the blast sounds. Each removes itself when it is over (the blast sounds are removed by the
// explosion that made them, after their clip).

namespace game {

namespace EffectPaths {
inline constexpr const char* Blood = "Effect/Blood";
inline constexpr const char* Smoke = "Effect/Smoke";
inline constexpr const char* MuzzleFlash = "Effect/MuzzleFlash";
inline constexpr const char* Blast = "Effect/Blast";
inline constexpr const char* BlastSE_Grenade = "Effect/BlastSE_Grenade";
inline constexpr const char* BlastSE_Rocket = "Effect/BlastSE_Rocket";
}  // namespace EffectPaths

/// Registers the templates above. Called by RegisterContent.
void RegisterEffectTemplates();

}  // namespace game
