/*
 * Sets an IK part's weights together and reports the parts to the inspector.
 */
#include "engine/anim/FullBodyIK.h"

#include "engine/core/Inspector.h"
#include "engine/math/Mathf.h"

namespace engine {

void IKPart::SetWeight(float weight) {
    // Infinity gives 0 too, not 1, which leaves the part inactive.
    const float w = Mathf::IsFinite(weight) ? Mathf::Clamp01(weight) : 0.0f;
    positionWeight = w;
    rotationWeight = w;
}

void FullBodyIK::Inspect(Inspector& out) const {
    auto part = [&](const char* name, const IKPart& p) {
        out.Field(std::string(name) + ".weight", p.positionWeight);
        // Rotation weight alone also makes a part active, so a target can appear beside weight 0.
        if (p.active()) {
            out.Field(std::string(name) + ".target", p.TargetPosition());
        }
    };
    part("aim", aim);
    part("lookAt", lookAt);
    part("leftHand", leftHand);
    part("rightHand", rightHand);
}

}  // namespace engine
