#pragma once
// Preparing one SQLite statement (internal to the database layer).

#include <QString>
#include <sqlite3.h>

namespace db::detail {

// Owns a prepared statement.
struct Statement {
    sqlite3_stmt* st = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(st); }
};

// Prepares exactly one statement of sql into s. A second statement after it is refused, as the
// desktop database refused characters after the end of a statement. Throws vb::Error on failure,
// or returns false when throwing is off.
bool prepareOne(sqlite3* db, const QString& sql, Statement& s, bool throwing = true);

[[noreturn]] void failDb(sqlite3* db);

}  // namespace db::detail
