#pragma once
// A thin RAII layer over SQLite: one connection, statements with bound parameters only.
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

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
    // Ready to run again: rows and any read it holds are let go, bindings cleared.
    void Reset();

  private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// A kept statement in use; reset when it goes, so that it never holds a read open between
// uses (which would hide other connections' writes and hold back WAL checkpoints).
class KeptStatement {
  public:
    explicit KeptStatement(SqliteStatement& statement) : statement_(&statement) {}
    ~KeptStatement() { statement_->Reset(); }
    KeptStatement(const KeptStatement&) = delete;
    KeptStatement& operator=(const KeptStatement&) = delete;
    SqliteStatement* operator->() const { return statement_; }
    SqliteStatement& operator*() const { return *statement_; }

  private:
    SqliteStatement* statement_;
};

class SqliteDatabase {
  public:
    explicit SqliteDatabase(const std::string& path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    SqliteStatement Prepare(std::string_view sql) { return SqliteStatement(db_, sql); }
    // The statement for `sql`, prepared on first use and kept for the connection's life: the
    // service runs the same few statements on every request. Not for concurrent use.
    KeptStatement Kept(std::string_view sql);
    // For fixed SQL only (schema, transactions); never for text that holds outside values.
    void Execute(const char* fixedSql);
    int Changes() const { return sqlite3_changes(db_); }

  private:
    sqlite3* db_ = nullptr;
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::unique_ptr<SqliteStatement>, TextHash, std::equal_to<>> kept_;
};

}  // namespace vrpg::service
