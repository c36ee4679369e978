#pragma once
// PoseMemo: for each bone of one body, the Euler angles the animation pose last gave it and the local
// rotation they came to, kept between frames by whoever poses the body. Most bones hold their angles
// from frame to frame (a seated figure's legs, a walker's elbows, every bone of a still pose), so they
// take the kept rotation instead of a sine and cosine per axis and a normalisation. It also keeps the
// pose family its state name picked, looked up again only when the state changes.

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/anim/HumanoidSkeleton.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class PoseMemo {
  public:
    /// The local rotation of `bone` for Euler angles `degrees`: to the bit
    /// Quaternion::Euler(degrees).normalized(), the rotation Transform::SetLocalRotation would store.
    const Quaternion& Rotation(HumanoidSkeleton::Bone bone, const Vector3& degrees) {
        Entry& entry = entries_[static_cast<size_t>(bone)];
        if (entry.kept && std::memcmp(&entry.degrees, &degrees, sizeof degrees) == 0) {
            return entry.rotation;
        }
        return Keep(entry, degrees);
    }

    static constexpr int kNoFamily = -1;
    /// The pose family kept for `stateName` (an index the posing gives it); kNoFamily when the state
    /// kept last is another.
    int Family(std::string_view stateName) const { return stateName == state_ ? family_ : kNoFamily; }
    void KeepFamily(std::string_view stateName, int family) {
        state_ = stateName;
        family_ = family;
    }

  private:
    struct Entry {
        Vector3 degrees;  // compared bit for bit
        Quaternion rotation;
        bool kept = false;
    };
    static const Quaternion& Keep(Entry& entry, const Vector3& degrees);

    std::array<Entry, HumanoidSkeleton::kBoneCount> entries_;
    std::string state_;
    int family_ = kNoFamily;
};

}  // namespace engine
