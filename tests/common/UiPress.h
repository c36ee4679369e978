#pragma once
// Presses a named control the way a finger (or the headless runner's "press") does: pointer down,
// up and click on the active object of that name. Fails the test when there is no such control.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/PointerTarget.h"

namespace testing_support {

inline engine::PointerTarget* PointerTargetOf(engine::GameObject& object) {
    for (auto& c : object.components()) {
        if (auto* target = dynamic_cast<engine::PointerTarget*>(c.get())) {
            return target;
        }
    }
    return nullptr;
}

/// True when the control was found and pressed.
inline bool Press(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    if (!object) {
        ADD_FAILURE() << "no active control named " << name;
        return false;
    }
    engine::PointerTarget* target = PointerTargetOf(*object);
    if (!target) {
        ADD_FAILURE() << name << " takes no pointer input";
        return false;
    }
    target->OnPointerDown({});
    target->OnPointerUp({});
    target->OnPointerClick();
    return true;
}

}  // namespace testing_support
