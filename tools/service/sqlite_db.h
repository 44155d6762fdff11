#pragma once
// A thin RAII layer over SQLite: one connection, statements with bound parameters only.
#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace vrpg::service {

struct SqliteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SqliteStatement {
  public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters are numbered from 1, as in the SQL text (?1, ?2, ...).
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, long long value);
    // True while a row is available; false once the statement is done.
    bool Step();
    std::string Text(int column) const;
    long long Integer(int column) const;
    // The stored value's type is integer (not a text that merely looks like one).
    bool IsInteger(int column) const;

  private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

class SqliteDatabase {
  public:
    explicit SqliteDatabase(const std::string& path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    SqliteStatement Prepare(std::string_view sql) { return SqliteStatement(db_, sql); }
    // For fixed SQL only (schema, transactions); never for text that holds outside values.
    void Execute(const char* fixedSql);
    int Changes() const { return sqlite3_changes(db_); }

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace vrpg::service
