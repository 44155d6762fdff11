#pragma once
// The service's data in one SQLite file: the update notice, the fish records and the ranking.
// Every call is safe from the server's worker threads.
#include <array>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "tools/service/sqlite_db.h"

namespace vrpg::service {

inline constexpr int kFishKinds = 23;
inline constexpr int kRankingRows = 70;

struct NoticeRecord {
    std::string version;
    std::array<std::string, 3> titles;  // Korean, English, Japanese
    std::array<std::string, 3> texts;
};

// Changes whenever the stored data may have changed: a write through this store, or one made
// by any other connection to the file (a developer's sqlite3 shell, a test planting data).
struct StoreVersion {
    long long outside = 0;  // SQLite's data version: moves on another connection's commit
    long long own = 0;      // writes made through this store
    bool operator==(const StoreVersion&) const = default;
};

struct FishRecord {
    int kind = 0;
    std::string length;  // as stored: a whole number unless someone edited the file by hand
    std::string holder;
};

class ServiceStore {
  public:
    // Opens (or creates) the file; a new file gets the default notice, records and ranking.
    explicit ServiceStore(const std::string& path);

    NoticeRecord Notice();
    void SetNotice(const NoticeRecord& notice);

    std::vector<FishRecord> FishRecords();  // kind order
    // Keeps the catch when it is at least the stored length; true when it was stored.
    bool OfferFishRecord(int kind, int length, std::string_view holder);
    // Raw edits, for repairs from the command line and for tests of damaged data.
    void SetFishRecord(int kind, std::string_view length, std::string_view holder);
    void RemoveFishRecord(int kind);

    std::vector<std::string> RankingRows();  // id order
    // Replaces row `id`; false when there is no such row.
    bool SetRankingRow(int id, std::string_view row);

    StoreVersion Version();

  private:
    void CreateSchema();
    void SeedIfEmpty();

    std::mutex mutex_;
    SqliteDatabase db_;
    long long ownWrites_ = 0;
};

}  // namespace vrpg::service
