#pragma once
// The keyed save store: typed values under keys such as "PlayerParam?tag=Life" (the key is opaque
// here), kept in the `save` table of SaveDatabase::Current(). Every Save is committed before it
// returns; Loads read the cache and return the default when the key is absent or holds another type
// (logged once per key). A Save of another type replaces the stored value and its type.
//
// Overloads: Save(key, 1.0) (a double) stores a float, as the store keeps single precision; Save(key,
// "text") is deleted, since a string literal would otherwise convert to bool and store true.
// Calling any of these with no current database is a programmer error and stops the program.

#include <string_view>
#include <vector>

namespace engine {

class SaveStore {
  public:
    static void Save(std::string_view key, int value);
    static void Save(std::string_view key, float value);
    static void Save(std::string_view key, double value) { Save(key, static_cast<float>(value)); }
    static void Save(std::string_view key, bool value);
    static void Save(std::string_view key, const std::vector<int>& value);
    static void Save(std::string_view key, const char* value) = delete;

    static int LoadInt(std::string_view key, int defaultValue = 0);
    static float LoadFloat(std::string_view key, float defaultValue = 0.0f);
    static bool LoadBool(std::string_view key, bool defaultValue = false);
    static std::vector<int> LoadIntList(std::string_view key, const std::vector<int>& defaultValue = {});

    static bool Exists(std::string_view key);
    static void DeleteKey(std::string_view key);
};

}  // namespace engine
