/*
 * Answers the game's downloads and uploads over HTTP from one ServiceStore. The load routes send a
 * comma-joined list, made by a body function and kept in a CachedReply until the store's version
 * changes. The update routes read an entry from the query parameters and pass it to the store only
 * after checking it. The handlers keep a pointer or reference to the store, so it must outlive the
 * server. They all run inside Guarded, which turns a thrown std::exception into a reply.
 */
#include "tools/service/service_routes.h"

#include <httplib.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/web_reply.h"
#include "tools/service/cached_reply.h"
#include "tools/service/service_store.h"

namespace vrpg::service {

namespace {

// Longest values taken from the game; anything longer is not a player's entry.
constexpr size_t kMaxNameBytes = 100;
constexpr size_t kMaxRankingRowBytes = 1024;
constexpr int kMaxFishLength = 100000;
// Matches DefaultRankingRow: the name, the points and 22 more values.
constexpr int kRankingRowValues = 24;

void Reply(httplib::Response& res, int status, std::string body) {
    res.status = status;
    res.set_content(std::move(body), "text/plain; charset=utf-8");
}

// Nothing is escaped, so items must be free of commas. An empty item keeps its place: "a", "" and
// "b" give "a,,b".
std::string JoinItems(const std::vector<std::string>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += ',';
        out += items[i];
    }
    return out;
}

// The game wraps its text values in single quotes; the value inside them, if so wrapped.
std::optional<std::string_view> Unquoted(std::string_view value) {
    // The size test keeps a lone quote from counting as both the opening and the closing one. The
    // result points into the caller's text, which must outlive it.
    if (value.size() < 2 || value.front() != '\'' || value.back() != '\'') return std::nullopt;
    return value.substr(1, value.size() - 2);
}

// With a count of 5, '4' gives 4, while '5', '-1' and an unquoted 4 give nothing.
std::optional<int> QuotedIndex(std::string_view value, int count) {
    auto inner = Unquoted(value);
    if (!inner) return std::nullopt;
    auto index = ParseWholeNumber(*inner);
    if (!index || *index < 0 || *index >= count) return std::nullopt;
    return index;
}

// A "," would split the list the game downloads; a bad row would turn into a default one there.
bool IsValidRankingRow(std::string_view row) {
    if (row.size() > kMaxRankingRowBytes || row.find(',') != std::string_view::npos) return false;
    auto values = SplitText(row, '/');
    if (static_cast<int>(values.size()) != kRankingRowValues) return false;
    // Value 0 is the name, so the number checks start at 1. Value 8 is the one that may have a
    // fraction, like the 0.5 in DefaultRankingRow.
    for (int i = 1; i < kRankingRowValues; ++i) {
        bool ok = i == 8 ? ParseDecimal(values[i]).has_value() : ParseWholeNumber(values[i]).has_value();
        if (!ok) return false;
    }
    return true;
}

// The limit counts bytes, not characters: a Korean syllable takes three in UTF-8, so 100 bytes
// hold 33 of them.
bool IsValidHolderName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxNameBytes && name.find(',') == std::string_view::npos;
}

std::string NoticeBody(ServiceStore& store) {
    NoticeRecord n = store.Notice();
    return JoinItems({n.version, n.titles[0], n.titles[1], n.titles[2], n.texts[0], n.texts[1], n.texts[2]});
}

// The list is flat, two items for each record: record k puts its length at 2k and its holder at 2k
// + 1.
std::string FishingBody(ServiceStore& store) {
    std::vector<std::string> items;
    for (auto& record : store.FishRecords()) {
        items.push_back(std::move(record.length));
        items.push_back(std::move(record.holder));
    }
    return JoinItems(items);
}

void FishingUpdate(ServiceStore& store, const httplib::Request& req, httplib::Response& res) {
    // Needs a variable of its own, because the unquoted name is a view into it and is used until
    // the store call. The id can come from a temporary, as only a number is kept from it.
    const std::string nameValue = req.get_param_value("username");
    auto length = ParseWholeNumber(req.get_param_value("maxsize"));
    auto name = Unquoted(nameValue);
    auto kind = QuotedIndex(req.get_param_value("id"), kFishKinds);
    if (!length || *length < 0 || *length > kMaxFishLength)
        return Reply(res, 400, "maxsize must be a whole number of centimetres");
    if (!name || !IsValidHolderName(*name))
        return Reply(res, 400, "username must be a quoted name without commas");
    if (!kind) return Reply(res, 400, "id must be a quoted fish kind");
    bool stored = store.OfferFishRecord(*kind, *length, *name);
    // An offer the store does not take is no error: it also answers 200, with "kept".
    Reply(res, 200, stored ? "stored" : "kept");
}

void HexagonBattleUpdate(ServiceStore& store, const httplib::Request& req, httplib::Response& res) {
    const std::string rowValue = req.get_param_value("state");
    auto row = Unquoted(rowValue);
    auto id = QuotedIndex(req.get_param_value("id"), kRankingRows);
    if (!row || !IsValidRankingRow(*row))
        return Reply(res, 400, "state must be a quoted ranking row of 24 values");
    // The store is called only once the id is known to be valid, and a refusal by the store gives
    // the same 400.
    if (!id || !store.SetRankingRow(*id, *row)) return Reply(res, 400, "id must be a quoted row id");
    Reply(res, 200, "stored");
}

// Store failures (a locked or damaged file) answer 500 instead of ending the server.
template <typename Handler>
auto Guarded(Handler handler) {
    // The handler is copied into the returned function, which lives on in the server after this
    // call.
    return [handler](const httplib::Request& req, httplib::Response& res) {
        try {
            handler(req, res);
        } catch (const std::exception& e) {
            Reply(res, 500, std::string("service error: ") + e.what());
        }
    };
}

// A load endpoint: its reply is built from the store only when the data changed since.
template <typename Build>
auto LoadRoute(ServiceStore& store, Build build) {
    // One cache per route. It is shared through a pointer because the server stores handlers as
    // copyable functions, while a CachedReply holds a mutex and cannot be copied.
    auto cache = std::make_shared<CachedReply>();
    return Guarded([&store, cache, build](auto&, auto& res) {
        Reply(res, 200, cache->Get(store, [&] { return build(store); }));
    });
}

}  // namespace

void AddServiceRoutes(httplib::Server& server, ServiceStore& store) {
    ServiceStore* s = &store;
    server.Get("/NoticeLoad.php", LoadRoute(store, NoticeBody));
    server.Get("/FishingLoad.php", LoadRoute(store, FishingBody));
    server.Get("/FishingUpdate.php", Guarded([s](auto& req, auto& res) { FishingUpdate(*s, req, res); }));
    server.Get("/HexagonBattleLoad.php",
               LoadRoute(store, [](ServiceStore& st) { return JoinItems(st.RankingRows()); }));
    server.Get("/HexagonBattleUpdate.php",
               Guarded([s](auto& req, auto& res) { HexagonBattleUpdate(*s, req, res); }));
}

void ConfigureServer(httplib::Server& server) {
    // The server calls this when it starts listening and deletes the pool itself, so
    // ConfigureServer has to run before that.
    server.new_task_queue = [] { return new httplib::ThreadPool(kServiceWorkers); };
    server.set_read_timeout(kServiceIoTimeoutSeconds, 0);
    server.set_write_timeout(kServiceIoTimeoutSeconds, 0);
    server.set_keep_alive_timeout(kServiceIoTimeoutSeconds);
    server.set_keep_alive_max_count(kServiceKeepAliveRequests);
    // Replies are small: without this each one on a reused connection waits for the peer's
    // delayed acknowledgement (about 40 ms).
    server.set_tcp_nodelay(true);
}

}  // namespace vrpg::service
