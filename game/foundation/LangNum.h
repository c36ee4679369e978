#pragma once
// LangNum: the language index that selects one entry of every three-entry text (English, Japanese,
// Spanish). Computed on every call, so a change of the system language shows on the next text.

namespace game {

struct LangNum {
    static constexpr int English = 0;
    static constexpr int Japanese = 1;
    static constexpr int Spanish = 2;
    static constexpr int LANGUAGE_COUNT = 3;

    /// Inside development tools: the asset "DataInResource"'s langNumInEditor (the device's language
    /// when that asset is missing or malformed, which is logged). Otherwise from the system language:
    /// Japanese 1, Spanish 2, anything else 0.
    static int Get();
    /// The index for the device's system language alone.
    static int FromSystemLanguage();
};

}  // namespace game
