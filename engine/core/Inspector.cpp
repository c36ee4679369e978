/*
 * Turns objects and whole scenes into JSON for dumps. DumpScene starts from the objects without a
 * parent, and DumpObject recurses through the children, so each object is nested under its parent.
 * Every component fills a fresh Inspector through its Inspect hook, and the collected fields are
 * copied into its entry.
 */
#include "engine/core/Inspector.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
nlohmann::json ToJson(const Vector3& v) {
    return nlohmann::json::array({v.x, v.y, v.z});
}
}  // namespace

void Inspector::Field(std::string_view name, const Vector3& v) {
    fields_[std::string(name)] = ToJson(v);
}

void Inspector::Field(std::string_view name, const Quaternion& q) {
    // Rotations are written as three Euler angles, not as the four quaternion components.
    fields_[std::string(name)] = ToJson(q.eulerAngles());
}

nlohmann::json Inspector::DumpObject(const GameObject& object) {
    const Transform& t = object.transform();
    nlohmann::json out = {
        {"name", object.name},
        {"tag", object.tag()},
        {"layer", object.layer()},
        {"active", object.activeSelf()},
        {"position", ToJson(t.position())},
        {"rotation", ToJson(t.eulerAngles())},
    };
    nlohmann::json components = nlohmann::json::array();
    for (const auto& c : object.components()) {
        // The Transform is also in the component list, but its pose is already written above.
        if (c.get() == &t) {
            continue;
        }
        Inspector inspector;
        c->Inspect(inspector);
        nlohmann::json entry = {{"type", c->TypeName()}, {"enabled", c->enabled()}};
        // A component that reports nothing, as with the default Inspect, gets an entry without a
        // "fields" key.
        if (!inspector.fields().empty()) {
            entry["fields"] = inspector.fields();
        }
        components.push_back(std::move(entry));
    }
    out["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (const Transform* child : t.children()) {
        // Inactive children are dumped as well; "active" holds each object's own switch, not its
        // state in the hierarchy.
        children.push_back(DumpObject(child->gameObject()));
    }
    out["children"] = std::move(children);
    return out;
}

nlohmann::json Inspector::DumpScene() {
    Runtime& rt = Runtime::Current();
    nlohmann::json roots = nlohmann::json::array();
    for (const auto& object : rt.objects()) {
        // Objects with a parent are skipped here because the recursion reaches them; listing them
        // would repeat their subtrees.
        if (!object->transform().parent()) {
            roots.push_back(DumpObject(*object));
        }
    }
    return {{"scene", rt.activeSceneName()},
            {"frame", Time::frameCount},
            {"time", Time::time},
            {"objects", std::move(roots)}};
}

}  // namespace engine
