#pragma once
// CalcRate: a mission's completion marks turned into the percentage shown in the lists, built on
// demand from the save store and never kept. CalcRate_Task and CalcRate_Challenge fill it.

#include <string_view>

namespace game {

class CalcRate {
  public:
    /// Mission id.
    int id = 0;
    /// Marks the mission offers.
    int use = 0;
    /// Offered marks stored as achieved.
    int clear = 0;
    /// The percentage to show.
    int dispRate = 0;

    explicit CalcRate(int missionId) : id(missionId) {}
    /// Counts an offered mark (`used`) and whether "Mission/M<id>" + `key` is stored true.
    void AddCount(bool used, std::string_view key);
    int GetDispRate() const { return dispRate; }
    int GetUse() const { return use; }

    /// Rounds to the nearest integer, halves to the even neighbour (12.5 -> 12, 37.5 -> 38).
    static int RoundHalfEven(double value);
};

}  // namespace game
