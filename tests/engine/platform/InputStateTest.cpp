// Latch semantics: held, down and up per frame, taps between latches, and the pointer.

#include "engine/platform/InputState.h"

#include <gtest/gtest.h>

#include "engine/platform/Input.h"

using engine::Input;
using engine::InputState;

namespace {

// One key's three answers within a single latched frame. A tap can set down and up while held is
// false, so no field follows from the others.
struct Frame {
    bool held, down, up;
};

Frame Read(const InputState& in, const char* key) {
    return {in.GetKey(key), in.GetKeyDown(key), in.GetKeyUp(key)};
}

// Compares field by field, so a failure names the wrong answer as well as the moment given in
// `when`.
void ExpectFrame(const InputState& in, const char* key, Frame want, const char* when) {
    const Frame got = Read(in, key);
    EXPECT_EQ(got.held, want.held) << when;
    EXPECT_EQ(got.down, want.down) << when;
    EXPECT_EQ(got.up, want.up) << when;
}

// Walks one key through a whole press. SetKey only records a change; each Latch turns what was
// recorded into the next frame's answers.
TEST(InputState, HoldReportsDownOnceThenHeldThenUp) {
    InputState in;
    in.SetKey("space", true);
    ExpectFrame(in, "space", {false, false, false}, "before the latch nothing shows");
    in.Latch();
    ExpectFrame(in, "space", {true, true, false}, "first frame");
    // A repeated press of a held key must not count as a new down.
    in.SetKey("space", true);  // auto-repeat
    in.Latch();
    ExpectFrame(in, "space", {true, false, false}, "held frame");
    in.SetKey("space", false);
    in.Latch();
    ExpectFrame(in, "space", {false, false, true}, "release frame");
    in.Latch();
    ExpectFrame(in, "space", {false, false, false}, "idle frame");
}

// The final state alone would hide these changes: a tap ends up where it began, so down and up
// have to be remembered until the next latch.
TEST(InputState, ChangesBetweenTwoLatchesAreNotLost) {
    InputState in;
    in.SetKey("a", true);
    in.SetKey("a", false);
    in.Latch();
    ExpectFrame(in, "a", {false, true, true}, "tap within one frame");
    in.Latch();
    ExpectFrame(in, "a", {false, false, false}, "tap is reported once");

    // Held before and after, yet both edges show in the frame: the release sets up and the second
    // press sets down.
    in.SetKey("s", true);
    in.Latch();
    in.SetKey("s", false);
    in.SetKey("s", true);
    in.Latch();
    ExpectFrame(in, "s", {true, true, true}, "release and press again while held");
}

// The key is set as "Escape" and found under two other spellings.
TEST(InputState, NamesIgnoreCaseAndUnknownKeysReadUp) {
    InputState in;
    in.SetKey("Escape", true);
    in.Latch();
    EXPECT_TRUE(in.GetKeyDown("escape"));
    EXPECT_TRUE(in.GetKey("ESCAPE"));
    EXPECT_FALSE(in.GetKey("f11"));
    EXPECT_TRUE(in.anyKey());
    EXPECT_TRUE(in.anyKeyDown());
    // Nothing changed since the last latch, so the key stays held but its down is over.
    in.Latch();
    EXPECT_TRUE(in.anyKey());
    EXPECT_FALSE(in.anyKeyDown());
    // Works like a release of each held key: the up edge appears at the next latch.
    in.ReleaseAll();
    in.Latch();
    EXPECT_TRUE(in.GetKeyUp("escape"));
    EXPECT_FALSE(in.anyKey());
}

// The pointer's press is readable both as button 0 and as the key "mouse0".
TEST(InputState, PointerButtonAndPositionFollowTheLatch) {
    InputState in;
    // Press and release fall into one frame, so both edges show while the button reads up. The
    // later position wins, and the scroll steps add up: 1 + 2 = 3.
    in.SetPointer({100.0f, 50.0f}, true);
    in.SetPointer({120.0f, 60.0f}, false);
    in.AddScroll({0.0f, 1.0f});
    in.AddScroll({0.0f, 2.0f});
    in.Latch();
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_FALSE(in.GetMouseButton(0));
    EXPECT_TRUE(in.GetKeyDown("mouse0"));
    EXPECT_EQ(in.mousePosition().x, 120.0f);
    EXPECT_EQ(in.mousePosition().y, 60.0f);
    EXPECT_EQ(in.mouseScrollDelta().y, 3.0f);

    in.SetPointerPosition({1.0f, 2.0f});
    EXPECT_EQ(in.mousePosition().x, 120.0f) << "moves show at the next latch";
    // Other buttons come in by key name; "mouse1" reads back as button 1.
    in.SetKey("mouse1", true);
    in.Latch();
    EXPECT_EQ(in.mousePosition().x, 1.0f);
    EXPECT_EQ(in.mouseScrollDelta().y, 0.0f) << "scroll is per frame";
    EXPECT_TRUE(in.GetMouseButton(1));
    EXPECT_FALSE(in.GetMouseButton(0));
}

// The static calls answer from whichever state is current; with none set they give false and zero
// instead of failing.
TEST(Input, FacadeReadsTheCurrentStateOrNothing) {
    InputState::SetCurrent(nullptr);
    EXPECT_FALSE(Input::GetKey("a"));
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_EQ(Input::mousePosition().x, 0.0f);

    InputState in;
    InputState::SetCurrent(&in);
    in.SetKey("return", true);
    in.SetPointer({3.0f, 4.0f}, true);
    in.Latch();
    EXPECT_TRUE(Input::GetKeyDown("return"));
    EXPECT_TRUE(Input::GetKey("return"));
    EXPECT_FALSE(Input::GetKeyUp("return"));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_EQ(Input::mousePosition().y, 4.0f);
    // The pointer refers to a local, so it is cleared before `in` goes out of scope.
    InputState::SetCurrent(nullptr);
}

}  // namespace
