#pragma once
// TaskData: one optional task of a normal run: its label in the current language and its save-key
// suffix.

#include <string>

namespace game {

class TaskData {
  public:
    enum class Type { NoDamage = 0, Range_Long = 1 };

    std::string label;
    std::string savekey;

    explicit TaskData(Type type);
};

}  // namespace game
