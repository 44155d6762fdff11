#include "tools/service/sqlite_db.h"

namespace vrpg::service {

namespace {
[[noreturn]] void Throw(sqlite3* db, std::string_view what) {
    throw SqliteError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}
}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK)
        Throw(db, "prepare");
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        Throw(db_, "bind");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, long long value) {
    if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) Throw(db_, "bind");
    return *this;
}

bool SqliteStatement::Step() {
    int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Throw(db_, "step");
}

std::string SqliteStatement::Text(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    int size = sqlite3_column_bytes(statement_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
}

long long SqliteStatement::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

bool SqliteStatement::IsInteger(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_INTEGER;
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

SqliteDatabase::SqliteDatabase(const std::string& path) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        std::string message = "open " + path + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
        sqlite3_close(db_);
        throw SqliteError(message);
    }
    // Another process (a developer's sqlite3 shell, a test) may hold the file for a moment.
    sqlite3_busy_timeout(db_, 5000);
    // Write-ahead logging: a write appends to the log instead of syncing the whole file each
    // time, and readers go on beside a writer. NORMAL sync keeps the file sound across a crash
    // (a power cut may lose the last few writes, which a local stand-in can afford).
    try {
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=NORMAL");
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

SqliteDatabase::~SqliteDatabase() {
    kept_.clear();  // statements are finalised before their connection closes
    sqlite3_close(db_);
}

KeptStatement SqliteDatabase::Kept(std::string_view sql) {
    auto found = kept_.find(sql);
    if (found == kept_.end())
        found = kept_.emplace(std::string(sql), std::make_unique<SqliteStatement>(db_, sql)).first;
    return KeptStatement(*found->second);
}

void SqliteDatabase::Execute(const char* fixedSql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, fixedSql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw SqliteError("exec: " + message);
    }
}

}  // namespace vrpg::service
