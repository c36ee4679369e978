#pragma once
// Template: an object builder registered under an asset path ("Cars/CarMedium"). Instantiate runs
// it inside an object build, places the new root, then wakes its components (Awake, OnEnable), so
// the builder sets every field before any hook runs.
//
//   Template::Register("Effects/Blast", [] { auto& go = GameObject::Create("Blast"); ...; return
//   std::ref(go); }); auto blast = Resources::Load<Template>("Effects/Blast"); Instantiate(*blast, position,
//   rotation);

#include <functional>
#include <optional>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

class Template {
  public:
    using Builder = std::function<GameObject&()>;

    Template(std::string path, Builder builder) : path_(std::move(path)), builder_(std::move(builder)) {}
    const std::string& path() const { return path_; }
    /// Runs the builder (callers normally use Instantiate).
    GameObject& Build() const { return builder_(); }

    /// Registers a template with Resources under `path`.
    static void Register(const std::string& path, Builder builder);

  private:
    std::string path_;
    Builder builder_;
};

/// A new object tree from `original`, under `parent` at its local values.
GameObject& Instantiate(const Template& original, Transform* parent = nullptr);
/// A new object tree at a world position and rotation, optionally under `parent`.
GameObject& Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
