/*
 * Forwards typed saves and loads to the current SaveDatabase with the table fixed to Save, so no
 * value is held here. Each call looks the database up again through Db(), so one made current
 * later serves the next call.
 */
#include "engine/platform/SaveStore.h"

#include "engine/core/Assert.h"
#include "engine/platform/SaveDatabase.h"

namespace engine {
namespace {

constexpr SaveDatabase::Table kTable = SaveDatabase::Table::Save;

// Callers use the reference within one statement and do not keep it, since a destroyed database
// stops being current.
SaveDatabase& Db() {
    SaveDatabase* db = SaveDatabase::Current();
    ENGINE_ASSERT(db != nullptr, "SaveStore used before the runtime set a current SaveDatabase");
    return *db;
}

}  // namespace

void SaveStore::Save(std::string_view key, int value) {
    Db().SetInt(kTable, key, value);
}
void SaveStore::Save(std::string_view key, float value) {
    Db().SetFloat(kTable, key, value);
}
void SaveStore::Save(std::string_view key, bool value) {
    Db().SetBool(kTable, key, value);
}
void SaveStore::Save(std::string_view key, const std::vector<int>& value) {
    Db().SetIntList(kTable, key, value);
}

int SaveStore::LoadInt(std::string_view key, int defaultValue) {
    return Db().GetInt(kTable, key, defaultValue);
}

float SaveStore::LoadFloat(std::string_view key, float defaultValue) {
    return Db().GetFloat(kTable, key, defaultValue);
}

bool SaveStore::LoadBool(std::string_view key, bool defaultValue) {
    return Db().GetBool(kTable, key, defaultValue);
}

std::vector<int> SaveStore::LoadIntList(std::string_view key, const std::vector<int>& defaultValue) {
    return Db().GetIntList(kTable, key, defaultValue);
}

// True for a value of any type: a key holding a bool exists, yet LoadInt on it returns the
// default.
bool SaveStore::Exists(std::string_view key) {
    return Db().Has(kTable, key);
}
void SaveStore::DeleteKey(std::string_view key) {
    Db().Delete(kTable, key);
}

}  // namespace engine
