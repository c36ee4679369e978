#pragma once
// The controls of the running scene by name, for bot and script writers: every button, stick,
// slider and other pointer control, and every text, one line each in creation order:
//   button  JumpBtn
//   stick   MoveStick
//   text    MoneyTxt  "0"
//   button  AttackBtn  (hidden)
// Hidden ones (inactive now) are listed too, marked, since play shows them later.

#include <string>

namespace engine {
class Runtime;
}

namespace headless {

struct ControlList {
    static std::string Describe(const engine::Runtime& runtime);
};

}  // namespace headless
