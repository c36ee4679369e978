#pragma once
// A static box collider object, the usual floor, wall or target of a test scene.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"

namespace testing_support {

/// A static box of `size` centred at `center`, tagged `tag`.
inline engine::GameObject& Box(const std::string& name, const engine::Vector3& center,
                               const engine::Vector3& size, const std::string& tag = "Untagged") {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.SetTag(tag);
    go.transform().SetPosition(center);
    go.AddComponent<engine::BoxCollider>(engine::Vector3::zero, size);
    return go;
}

}  // namespace testing_support
