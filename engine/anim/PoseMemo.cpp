/*
 * Refills one bone's entry when Rotation finds no kept angles equal to the new ones.
 */
#include "engine/anim/PoseMemo.h"

namespace engine {

const Quaternion& PoseMemo::Keep(Entry& entry, const Vector3& degrees) {
    entry.degrees = degrees;
    entry.rotation = Quaternion::Euler(degrees.x, degrees.y, degrees.z).normalized();
    entry.kept = true;
    return entry.rotation;
}

}  // namespace engine
