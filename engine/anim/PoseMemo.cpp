#include "engine/anim/PoseMemo.h"

#include <cstring>

namespace engine {

const Quaternion& PoseMemo::Rotation(HumanoidSkeleton::Bone bone, const Vector3& degrees) {
    Entry& entry = entries_[static_cast<size_t>(bone)];
    if (!entry.kept || std::memcmp(&entry.degrees, &degrees, sizeof degrees) != 0) {
        entry.degrees = degrees;
        entry.rotation = Quaternion::Euler(degrees.x, degrees.y, degrees.z).normalized();
        entry.kept = true;
    }
    return entry.rotation;
}

}  // namespace engine
