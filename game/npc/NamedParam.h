#pragma once
// NamedParam: the data asset of one named figure of the city ("NamedParam/NamedParam_" + index):
// its name, its looks, the motion it holds and what it says when the player talks to it.
//
//   {"names": ["Mara", "マーラ"], "body": 1, "figure": 2, "mat": 0, "motion": "Pose00",
//    "serifs": [{"word": ["Hi.", "やあ。", "Hola."]}], "serif_general": {"word": ["...", "...", "..."]}}

#include <array>
#include <string>
#include <vector>

#include "engine/core/JsonReader.h"
#include "game/foundation/LocTxt.h"

namespace game {

struct NamedParam {
    /// Entry 0 is shown in English and Spanish, entry 1 in Japanese.
    std::array<std::string, 2> names;
    /// Appearance choices: body index, figure index within the body, material index (-1: random).
    int body = 0;
    int figure = -1;
    int mat = -1;
    /// Animation trigger fired when the figure is created; empty for none.
    std::string motion;
    /// First-talk lines; each figure chooses one when it is activated. At least one.
    std::vector<LocTxt> serifs;
    /// The line for every later talk.
    LocTxt serif_general;

    /// The name in the current language.
    std::string GetName() const;
    /// Line `index` of `serifs` in the current language (English when that entry is empty). The
    /// index must be valid.
    std::string GetSerif(int index) const;
    /// The general line in the current language (English when that entry is empty).
    std::string GetSerif_General() const;

    /// Every field but "motion" is required; throws AssetError (file and field) on a missing or
    /// wrong field, an empty name, no first-talk line, or a body below 0.
    void Read(const engine::JsonReader& r);
};

}  // namespace game
