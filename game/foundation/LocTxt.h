#pragma once
// LocTxt: a text in three languages as data assets hold it: {"word": ["English", "日本語", "Español"]}.

#include <array>
#include <string>

#include "engine/core/JsonReader.h"

namespace game {

struct LocTxt {
    /// English, Japanese, Spanish; created empty. Exactly three entries in the asset.
    std::array<std::string, 3> word;

    /// The entry for the current language, or the English one when that entry is empty.
    const std::string& Get() const;
    /// The same for an explicit language index (out-of-range indices read English).
    const std::string& Get(int langNum) const;

    void Read(const engine::JsonReader& r) { r.Field("word", word); }
};

}  // namespace game
