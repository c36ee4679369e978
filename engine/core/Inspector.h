#pragma once
// Inspector: the live scene as JSON, for the headless runner's dump and for tests.
// A component shows its fields by overriding Component::Inspect:
//
//   void Inspect(Inspector& out) const override { out.Field("life", life); }

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

class Inspector {
  public:
    template <class T>
    void Field(std::string_view name, const T& value) {
        fields_[std::string(name)] = value;
    }
    void Field(std::string_view name, const Vector3& v);
    void Field(std::string_view name, const Quaternion& q);
    const nlohmann::json& fields() const { return fields_; }

    /// One object and its subtree: name, tag, layer, active, world position and rotation (Euler),
    /// components with their type and fields, children.
    static nlohmann::json DumpObject(const GameObject& object);
    /// {"scene", "frame", "time", "objects": [root trees in creation order]} of the current runtime.
    static nlohmann::json DumpScene();

  private:
    nlohmann::json fields_ = nlohmann::json::object();
};

}  // namespace engine
