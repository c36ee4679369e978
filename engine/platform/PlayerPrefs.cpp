/*
 * Forwards preference calls to the current SaveDatabase with the table fixed to Prefs, so a key
 * here never meets the same key in the save table. The database is looked up again on each call,
 * so a change of the current one takes effect at once.
 */
#include "engine/platform/PlayerPrefs.h"

#include "engine/core/Assert.h"
#include "engine/platform/SaveDatabase.h"

namespace engine {
namespace {

constexpr SaveDatabase::Table kTable = SaveDatabase::Table::Prefs;

// Returns a reference so that the callers need no null check of their own.
SaveDatabase& Db() {
    SaveDatabase* db = SaveDatabase::Current();
    ENGINE_ASSERT(db != nullptr, "PlayerPrefs used before the runtime set a current SaveDatabase");
    return *db;
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Db().SetInt(kTable, key, value);
}
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Db().GetInt(kTable, key, defaultValue);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Db().SetFloat(kTable, key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Db().GetFloat(kTable, key, defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Db().Has(kTable, key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Db().Delete(kTable, key);
}
void PlayerPrefs::DeleteAll() {
    Db().DeleteAll(kTable);
}

}  // namespace engine
