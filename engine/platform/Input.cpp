/*
 * Forwards each query to the current InputState, and answers false or a default vector when there
 * is none.
 */
#include "engine/platform/Input.h"

#include "engine/platform/InputState.h"

namespace engine {
namespace {

// Looked up anew on every call, so a change of the current state shows at the next query. The
// const pointer lets the facade read the latched frame but not feed it.
const InputState* State() {
    return InputState::Current();
}

}  // namespace

bool Input::GetKey(std::string_view name) {
    // The null test must come first: && stops there when no state is set.
    return State() != nullptr && State()->GetKey(name);
}
bool Input::GetKeyDown(std::string_view name) {
    return State() != nullptr && State()->GetKeyDown(name);
}
bool Input::GetKeyUp(std::string_view name) {
    return State() != nullptr && State()->GetKeyUp(name);
}
bool Input::GetMouseButton(int button) {
    return State() != nullptr && State()->GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return State() != nullptr && State()->GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return State() != nullptr && State()->GetMouseButtonUp(button);
}
Vector2 Input::mousePosition() {
    return State() != nullptr ? State()->mousePosition() : Vector2{};
}
Vector2 Input::mouseScrollDelta() {
    return State() != nullptr ? State()->mouseScrollDelta() : Vector2{};
}
bool Input::anyKey() {
    return State() != nullptr && State()->anyKey();
}
bool Input::anyKeyDown() {
    return State() != nullptr && State()->anyKeyDown();
}

}  // namespace engine
