// libFuzzer harness for the progress store as it reads a file another program (or a damaged disk)
// wrote: an input is a list of rows, each "<p|s> <type> <key>=<value>" on a line, inserted as they
// stand into a store's tables (a value that looks like an integer or a number goes in as one, the
// rest as text), then the store is opened and every key read back through every typed getter.
// Opening must not crash, hang or move the file aside (the tables are sound), and each read must give
// a value of its type or the default.

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/SaveDatabase.h"
#include "tools/fuzz/FuzzScratch.h"

namespace {

using engine::SaveDatabase;

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

struct Row {
    SaveDatabase::Table table;
    std::string type, key, value;
};

std::vector<Row> ParseRows(const std::string& text) {
    std::vector<Row> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line) && rows.size() < 64) {
        const auto space = line.find(' ');
        const auto second = space == std::string::npos ? space : line.find(' ', space + 1);
        const auto equals = second == std::string::npos ? second : line.find('=', second + 1);
        if (line.size() < 2 || equals == std::string::npos) {
            continue;
        }
        rows.push_back({line[0] == 'p' ? SaveDatabase::Table::Prefs : SaveDatabase::Table::Save,
                        line.substr(space + 1, second - space - 1),
                        line.substr(second + 1, equals - second - 1), line.substr(equals + 1)});
    }
    return rows;
}

void Insert(const std::filesystem::path& file, const std::vector<Row>& rows) {
    sqlite3* db = nullptr;
    Check(sqlite3_open(file.c_str(), &db) == SQLITE_OK);
    for (const Row& row : rows) {
        const char* sql = row.table == SaveDatabase::Table::Prefs
                              ? "INSERT OR REPLACE INTO prefs VALUES (?1, ?2, ?3)"
                              : "INSERT OR REPLACE INTO save VALUES (?1, ?2, ?3)";
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK);
        sqlite3_bind_text(statement, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, row.type.data(), static_cast<int>(row.type.size()), SQLITE_TRANSIENT);
        char* end = nullptr;
        const long long whole = std::strtoll(row.value.c_str(), &end, 10);
        const bool isWhole = !row.value.empty() && *end == '\0';
        const double number = std::strtod(row.value.c_str(), &end);
        if (isWhole) {
            sqlite3_bind_int64(statement, 3, whole);
        } else if (!row.value.empty() && *end == '\0') {
            sqlite3_bind_double(statement, 3, number);
        } else {
            sqlite3_bind_text(statement, 3, row.value.data(), static_cast<int>(row.value.size()),
                              SQLITE_TRANSIENT);
        }
        sqlite3_step(statement);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetMinLevel(engine::Log::Level::Error);  // each odd row warns once
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ScratchAssets scratch;
    const std::filesystem::path folder = scratch.dir() / "store";
    std::filesystem::remove_all(folder);
    { SaveDatabase fresh(folder); }  // the tables, empty
    const auto rows = ParseRows(std::string(reinterpret_cast<const char*>(data), size));
    Insert(folder / "brakvale.db", rows);
    SaveDatabase db(folder);
    Check(db.persistent() && !db.movedAsidePath());
    for (const Row& row : rows) {
        db.GetInt(row.table, row.key, 7);
        const float f = db.GetFloat(row.table, row.key, 0.5f);
        Check(f == f);  // never NaN
        db.GetBool(row.table, row.key, false);
        db.GetIntList(row.table, row.key, {});
        if (db.Has(row.table, row.key)) {
            Check(db.TypeOf(row.table, row.key).has_value());
        }
    }
    return 0;
}
