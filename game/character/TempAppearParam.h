#pragma once
// TempAppearParam: the one-shot hand-over of an appearance to the next non-player figure that is set
// up. Mission staging, the briefing and the named-figure generator call Set just before they create
// a figure; that figure's CharaSetter takes the four values and clears haveData, so a second figure
// created after it keeps its own template values.
//
// Class-wide state: reset to "no data" for every new runtime.

namespace game {

class TempAppearParam {
  public:
    static bool haveData;
    /// Body index, figure index, CharaSetter::Sex (as an int) and material index; -1 = random.
    static int body;
    static int sex;
    static int figure;
    static int mat;

    /// Stores the four values and sets haveData.
    static void Set(int body, int figure, int sex, int mat);
};

}  // namespace game
