/*
 * Ties the joint's registration with the PhysicsWorld to its enabled state, with the destructor
 * removing one that is still registered.
 */
#include "engine/physics/Joint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Joint::~Joint() {
    if (!proxy_) {
        return;
    }
    // Either lookup may yield null when the joint outlives the runtime or its world.
    if (Runtime* rt = Runtime::CurrentOrNull()) {
        if (auto* world = rt->Find<PhysicsWorld>()) {
            world->Remove(*this);
        }
    }
}

void Joint::OnEnable() {
    Runtime::Current().Get<PhysicsWorld>().Add(*this);
}

void Joint::OnDisable() {
    if (auto* world = Runtime::Current().Find<PhysicsWorld>()) {
        world->Remove(*this);
    }
}

void Joint::Inspect(Inspector& out) const {
    out.Field("anchor", anchor);
    out.Field("axis", axis);
    // An unset connectedBody is shown as an empty name.
    out.Field("connectedBody", connectedBody ? connectedBody->gameObject().name : std::string());
}

}  // namespace engine
