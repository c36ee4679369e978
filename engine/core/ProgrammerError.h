#pragma once
// Programmer errors that a release build survives: a required reference missing after set-up, a null
// Ref dereferenced, a lifecycle hook that throws. A debug build stops with the message; a release build
// logs it as an error (which fails every test that did not announce it) and goes on.
//
// A component checks the references its set-up must provide (the template or scene builder that wires
// it, or its own Awake) once, where that set-up ends, instead of a silent `if (!ref) return;` at each
// use:
//
//   void Door::Awake() {
//       engine::CheckRequired(*this, hinge && handle, "its hinge and handle");
//   }
//
// Links that may legitimately be missing or go away during play (a target that dies, an optional
// part) stay tested where they are used.

#include <string>
#include <string_view>

namespace engine {

class Component;
class GameObject;

/// "City/Block_3/Shop": the object's name under its ancestors'.
std::string PathOf(const GameObject& object);

/// Reports a programmer error (see the file comment).
void ProgrammerError(std::string_view message);

/// Reports "<Type> on '<path>': <message>" as a programmer error.
void ProgrammerError(const Component& owner, std::string_view message);

/// Checks that `owner`'s required references are set (`allSet`); when they are not, reports
/// "<Type> on '<path>': lacks <what>" as a programmer error. Returns `allSet`.
bool CheckRequired(const Component& owner, bool allSet, std::string_view what);

/// The same for a single reference (a Ref or a pointer).
template <class T>
bool CheckRequired(const Component& owner, const T& ref, std::string_view what) {
    return CheckRequired(owner, static_cast<bool>(ref), what);
}

}  // namespace engine
