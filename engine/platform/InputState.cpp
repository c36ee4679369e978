/*
 * Turns raw key and pointer reports into a snapshot that stays fixed for a frame. The feeding
 * methods update the raw side of a key's record and mark its edges; Latch copies that side into
 * the fields the queries read and clears the marks. Mouse buttons live in the same map as the
 * keys, so they follow the same rules. Queries look a name up without adding it, and a key that
 * was not reported reads as up.
 */
#include "engine/platform/InputState.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

InputState* g_current = nullptr;

bool HasUpper(std::string_view name) {
    return std::any_of(name.begin(), name.end(),
                       [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; });
}

std::string Lower(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

InputState* InputState::Current() {
    return g_current;
}
void InputState::SetCurrent(InputState* state) {
    g_current = state;
}

void InputState::SetKey(std::string_view name, bool down) {
    // Stored names are lower case, so a lower-case name is found here without building a string.
    // "Space" misses, is lowered, and try_emplace then returns the existing "space" record
    // unchanged, or adds a fresh one.
    auto found = keys_.find(name);
    if (found == keys_.end()) {
        std::string key = HasUpper(name) ? Lower(name) : std::string(name);
        found = keys_.try_emplace(std::move(key)).first;
    }
    KeyRecord& key = found->second;
    if (key.raw == down) {
        return;  // auto-repeat or a duplicate report is not an edge
    }
    // The edge marks stay set until Latch. Down then up between two latches leaves raw false with
    // both marks set, so the frame reports Down and Up while GetKey is false.
    key.raw = down;
    (down ? key.pressed : key.released) = true;
}

void InputState::SetPointer(Vector2 position, bool down) {
    rawPosition_ = position;
    SetKey("mouse0", down);
}

void InputState::SetPointerPosition(Vector2 position) {
    rawPosition_ = position;
}

void InputState::AddScroll(Vector2 delta) {
    rawScroll_ += delta;
}

void InputState::ReleaseAll() {
    for (auto& [name, key] : keys_) {
        // Keys that are already up are skipped, so they report no false Up.
        if (key.raw) {
            key.raw = false;
            key.released = true;
        }
    }
}

void InputState::Latch() {
    anyHeld_ = false;
    anyDown_ = false;
    for (auto& [name, key] : keys_) {
        key.held = key.raw;
        // The marks are copied before they are cleared below; clearing first would lose the edges
        // of this frame.
        key.down = key.pressed;
        key.up = key.released;
        key.pressed = false;
        key.released = false;
        anyHeld_ = anyHeld_ || key.held;
        anyDown_ = anyDown_ || key.down;
    }
    position_ = rawPosition_;
    scroll_ = rawScroll_;
    // Scroll is a sum of movements and restarts at zero, while the raw position stands until the
    // next report.
    rawScroll_ = Vector2{};
}

const InputState::KeyRecord* InputState::Find(std::string_view name) const {
    auto found = HasUpper(name) ? keys_.find(Lower(name)) : keys_.find(name);
    return found != keys_.end() ? &found->second : nullptr;
}

std::string InputState::MouseName(int button) {
    return "mouse" + std::to_string(button);
}

bool InputState::GetKey(std::string_view name) const {
    const KeyRecord* key = Find(name);
    return key != nullptr && key->held;
}

bool InputState::GetKeyDown(std::string_view name) const {
    const KeyRecord* key = Find(name);
    return key != nullptr && key->down;
}

bool InputState::GetKeyUp(std::string_view name) const {
    const KeyRecord* key = Find(name);
    return key != nullptr && key->up;
}

bool InputState::GetMouseButton(int button) const {
    return GetKey(MouseName(button));
}
bool InputState::GetMouseButtonDown(int button) const {
    return GetKeyDown(MouseName(button));
}
bool InputState::GetMouseButtonUp(int button) const {
    return GetKeyUp(MouseName(button));
}
bool InputState::anyKey() const {
    return anyHeld_;
}
bool InputState::anyKeyDown() const {
    return anyDown_;
}

}  // namespace engine
