#pragma once
// The preference store: integers and floats under plain keys ("MONEY", "TIME"), kept in the `prefs`
// table of SaveDatabase::Current(). Every Set is committed before it returns; Gets read the cache.
// A Get of a key stored as the other type returns the default (and logs a warning once).
// Calling any of these with no current database is a programmer error and stops the program.

#include <string_view>

namespace engine {

class PlayerPrefs {
  public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Removes every preference (the save table is untouched).
    static void DeleteAll();
};

}  // namespace engine
