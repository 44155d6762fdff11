/*
 * Stores the notice, the fish records and the ranking in SQLite tables and returns them as plain
 * values. Construction creates the tables, then fills the empty ones inside one transaction. The
 * public calls share a single connection and its kept statements, so each takes the mutex first;
 * the statement handle is made after the lock and is therefore reset before the lock is released.
 * Writes also raise ownWrites_, which Version pairs with SQLite's own counter so that callers can
 * notice a change.
 */
#include "tools/service/service_store.h"

#include "engine/net/web_reply.h"
#include "tools/service/service_defaults.h"

namespace vrpg::service {

ServiceStore::ServiceStore(const std::string& path) : db_(path) {
    // Seeding queries these tables, so they must exist first.
    CreateSchema();
    SeedIfEmpty();
}

// Runs at every open. IF NOT EXISTS leaves existing tables and their rows alone, so a changed
// column list here would not alter a file that already has the table.
void ServiceStore::CreateSchema() {
    db_.Execute(
        "CREATE TABLE IF NOT EXISTS notice ("
        " id INTEGER PRIMARY KEY CHECK (id = 1), version TEXT NOT NULL,"
        " title_ko TEXT NOT NULL, title_en TEXT NOT NULL, title_ja TEXT NOT NULL,"
        " text_ko TEXT NOT NULL, text_en TEXT NOT NULL, text_ja TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS fish_record ("
        " kind INTEGER PRIMARY KEY, length INTEGER NOT NULL, holder TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS ranking ("
        " id INTEGER PRIMARY KEY, row_text TEXT NOT NULL);");
}

void ServiceStore::SeedIfEmpty() {
    std::lock_guard lock(mutex_);
    // IMMEDIATE takes the write lock before the emptiness checks, so two processes opening the
    // same new file cannot both find it empty and both insert.
    db_.Execute("BEGIN IMMEDIATE");
    try {
        // Each table is seeded only when it is empty: rows removed on purpose stay removed.
        if (!db_.Prepare("SELECT 1 FROM notice").Step()) {
            NoticeRecord n = DefaultNotice();
            auto insert = db_.Prepare("INSERT INTO notice VALUES (1, ?1, ?2, ?3, ?4, ?5, ?6, ?7)");
            insert.Bind(1, n.version);
            // Titles fill ?2 to ?4 and texts ?5 to ?7: for i = 1 the English title goes to ?3 and
            // the English text to ?6.
            for (int i = 0; i < 3; ++i) insert.Bind(2 + i, n.titles[i]).Bind(5 + i, n.texts[i]);
            insert.Step();
        }
        if (!db_.Prepare("SELECT 1 FROM fish_record").Step()) {
            for (int kind = 0; kind < kFishKinds; ++kind) {
                FishRecord r = DefaultFishRecord(kind);
                db_.Prepare("INSERT INTO fish_record VALUES (?1, ?2, ?3)")
                    .Bind(1, kind)
                    .Bind(2, r.length)
                    .Bind(3, r.holder)
                    .Step();
            }
        }
        if (!db_.Prepare("SELECT 1 FROM ranking").Step()) {
            for (int id = 0; id < kRankingRows; ++id)
                db_.Prepare("INSERT INTO ranking VALUES (?1, ?2)")
                    .Bind(1, id)
                    .Bind(2, DefaultRankingRow(id))
                    .Step();
        }
        db_.Execute("COMMIT");
    } catch (...) {
        // Drops a half-done seed, so the next open finds the tables as they were before.
        db_.Execute("ROLLBACK");
        throw;
    }
}

NoticeRecord ServiceStore::Notice() {
    std::lock_guard lock(mutex_);
    auto select =
        db_.Kept("SELECT version, title_ko, title_en, title_ja, text_ko, text_en, text_ja FROM notice");
    NoticeRecord n;
    // Without a row the caller gets a record of empty strings, not an error.
    if (!select->Step()) return n;
    n.version = select->Text(0);
    for (int i = 0; i < 3; ++i) {
        n.titles[i] = select->Text(1 + i);
        n.texts[i] = select->Text(4 + i);
    }
    return n;
}

void ServiceStore::SetNotice(const NoticeRecord& n) {
    std::lock_guard lock(mutex_);
    ++ownWrites_;
    auto upsert = db_.Kept("INSERT OR REPLACE INTO notice VALUES (1, ?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    upsert->Bind(1, n.version);
    for (int i = 0; i < 3; ++i) upsert->Bind(2 + i, n.titles[i]).Bind(5 + i, n.texts[i]);
    upsert->Step();
}

std::vector<FishRecord> ServiceStore::FishRecords() {
    std::lock_guard lock(mutex_);
    auto select = db_.Kept("SELECT kind, length, holder FROM fish_record ORDER BY kind");
    std::vector<FishRecord> records;
    // The length is read as text, so a hand-edited value that is no number comes through
    // unchanged.
    while (select->Step())
        records.push_back({static_cast<int>(select->Integer(0)), select->Text(1), select->Text(2)});
    return records;
}

bool ServiceStore::OfferFishRecord(int kind, int length, std::string_view holder) {
    std::lock_guard lock(mutex_);
    {
        // The inner block resets this select before the insert below runs; otherwise its read
        // would still be open during the write. With 120 stored, an offer of 119 is refused, while
        // 120 replaces the holder. A kind with no row accepts any length.
        auto select = db_.Kept("SELECT length FROM fish_record WHERE kind = ?1");
        select->Bind(1, kind);
        if (select->Step()) {
            // A stored length that is not a number (a hand edit) loses to any real catch.
            auto stored = ParseWholeNumber(select->Text(0));
            if (stored && length < *stored) return false;
        }
    }
    ++ownWrites_;
    db_.Kept("INSERT OR REPLACE INTO fish_record VALUES (?1, ?2, ?3)")
        ->Bind(1, kind)
        .Bind(2, length)
        .Bind(3, holder)
        .Step();
    return true;
}

void ServiceStore::SetFishRecord(int kind, std::string_view length, std::string_view holder) {
    std::lock_guard lock(mutex_);
    ++ownWrites_;
    db_.Kept("INSERT OR REPLACE INTO fish_record VALUES (?1, ?2, ?3)")
        ->Bind(1, kind)
        .Bind(2, length)
        .Bind(3, holder)
        .Step();
}

void ServiceStore::RemoveFishRecord(int kind) {
    std::lock_guard lock(mutex_);
    ++ownWrites_;
    db_.Kept("DELETE FROM fish_record WHERE kind = ?1")->Bind(1, kind).Step();
}

std::vector<std::string> ServiceStore::RankingRows() {
    std::lock_guard lock(mutex_);
    auto select = db_.Kept("SELECT row_text FROM ranking ORDER BY id");
    std::vector<std::string> rows;
    while (select->Step()) rows.push_back(select->Text(0));
    return rows;
}

bool ServiceStore::SetRankingRow(int id, std::string_view row) {
    std::lock_guard lock(mutex_);
    // Counted even when no row matches: a needless version change is harmless, a missed one would
    // hide a write.
    ++ownWrites_;
    db_.Kept("UPDATE ranking SET row_text = ?1 WHERE id = ?2")->Bind(1, row).Bind(2, id).Step();
    // Reports on the connection's latest write, so it must be read under the same lock as the
    // update.
    return db_.Changes() > 0;
}

StoreVersion ServiceStore::Version() {
    std::lock_guard lock(mutex_);
    // This value does not move for commits made on this connection, which is why ownWrites_ is
    // returned beside it.
    auto query = db_.Kept("PRAGMA data_version");
    query->Step();
    return {query->Integer(0), ownWrites_};
}

}  // namespace vrpg::service
