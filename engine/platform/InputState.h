#pragma once
// The input of one frame. Feeders (the desktop front end, the headless script, tests) report raw
// changes at any time; once per frame, before any game code runs, the runtime calls Latch(), and the
// queries answer for that frame until the next Latch(). A press and release between two latches
// still reports one Down and one Up, so short taps are never lost.
//
// Keys are named in lower case ("a", "space", "escape", "left", "return", "f11", "mouse0", ...); names
// are compared case-insensitively and any name is accepted. The pointer's primary button is the key
// "mouse0" (buttons n are "mouse<n>"). Positions are screen pixels.
//
// The runtime owns one instance and makes it Current() for the Input facade.

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Vector2.h"

namespace engine {

class InputState {
  public:
    static InputState* Current();
    static void SetCurrent(InputState* state);

    // [SECTION] feeding (raw changes between latches)
    void SetKey(std::string_view name, bool down);
    /// Moves the pointer and sets its primary button ("mouse0").
    void SetPointer(Vector2 position, bool down);
    void SetPointerPosition(Vector2 position);
    /// Wheel movement in notches (y positive away from the user); summed until the next latch.
    void AddScroll(Vector2 delta);
    /// Releases everything held (e.g. when the window loses focus); reported as Ups at the next latch.
    void ReleaseAll();

    /// Fixes the state that the queries report for the coming frame.
    void Latch();

    // [SECTION] queries (the latched frame)
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return position_; }
    Vector2 mouseScrollDelta() const { return scroll_; }
    /// Some key or button is held.
    bool anyKey() const;
    /// Some key or button went down since the previous latch.
    bool anyKeyDown() const;

  private:
    struct KeyRecord {
        bool raw = false;       // the feeder's latest state
        bool pressed = false;   // went down since the last latch
        bool released = false;  // went up since the last latch
        bool held = false;      // latched values
        bool down = false;
        bool up = false;
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using KeyMap = std::unordered_map<std::string, KeyRecord, NameHash, std::equal_to<>>;

    const KeyRecord* Find(std::string_view name) const;
    static std::string MouseName(int button);

    KeyMap keys_;
    Vector2 rawPosition_;
    Vector2 rawScroll_;
    Vector2 position_;
    Vector2 scroll_;
    bool anyHeld_ = false;
    bool anyDown_ = false;
};

}  // namespace engine
