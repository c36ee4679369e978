#pragma once
// A capsule figure for the Demo scene: a humanoid skeleton under `root` (origin between the feet)
// drawn by one SkinnedMeshRenderer, one rounded segment per limb, in skin, shirt, trouser and shoe
// colours. Whoever shows the body poses the skeleton from the root's Animator.

#include "engine/anim/HumanoidSkeleton.h"
#include "engine/core/Transform.h"

namespace game {

engine::HumanoidSkeleton BuildDemoBody(engine::Transform& root);

}  // namespace game
