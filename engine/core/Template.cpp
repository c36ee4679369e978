/*
 * Turns a registered builder into a live object tree. Both Instantiate forms go through Place,
 * which builds, parents and poses the new root within one object build and closes it last, so
 * component hooks wake to the final pose.
 */
#include "engine/core/Template.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
GameObject& Place(const Template& original, Transform* parent, const Vector3* position,
                  const Quaternion* rotation) {
    Runtime& rt = Runtime::Current();
    rt.BeginBuild();
    GameObject* root = nullptr;
    try {
        root = &original.Build();
    } catch (...) {
        rt.EndBuild();
        throw;
    }
    // Parenting comes first, so the world pose below is converted to local values under the right
    // parent. Position and rotation are given together or not at all.
    if (parent) {
        root->transform().SetParent(parent, false);
    }
    if (position) {
        root->transform().SetPositionAndRotation(*position, *rotation);
    }
    rt.EndBuild();
    return *root;
}
}  // namespace

void Template::Register(const std::string& path, Builder builder) {
    Resources::Register<Template>(path,
                                  [path, builder] { return std::make_shared<Template>(path, builder); });
}

GameObject& Instantiate(const Template& original, Transform* parent) {
    return Place(original, parent, nullptr, nullptr);
}

GameObject& Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Place(original, parent, &position, &rotation);
}

}  // namespace engine
