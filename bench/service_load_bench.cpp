// Requests a second the local service answers on kept-alive loopback connections, from one
// client and from eight at once: reads (the ranking list the lobby downloads) and writes (a
// ranking row stored in the database file). The game's own client (libcurl's multi interface,
// driven the way the frame loop drives it) is measured on one connection beside them.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <thread>

#include "engine/net/http_client.h"
#include "tools/service/service_defaults.h"
#include "tools/service/service_routes.h"
#include "tools/service/service_store.h"

namespace vrpg {
namespace {

struct RunningService {
    std::filesystem::path folder;
    service::ServiceStore store;
    httplib::Server server;
    std::thread thread;
    int port = -1;

    static std::filesystem::path NewFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vrpg-bench-XXXXXX").string();
        return ::mkdtemp(pattern.data());
    }
    RunningService() : folder(NewFolder()), store((folder / "service.sqlite").string()) {
        service::ConfigureServer(server);
        service::AddServiceRoutes(server, store);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (port > 0 && !server.is_running()) std::this_thread::yield();
    }
    ~RunningService() {
        server.stop();
        thread.join();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

RunningService& Service() {
    static RunningService running;
    return running;
}

template <class Send>
void Load(benchmark::State& state, Send send) {
    if (Service().port <= 0) {
        state.SkipWithError("the service could not listen");
        return;
    }
    httplib::Client client("127.0.0.1", Service().port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    for (auto _ : state) {
        auto reply = send(client);
        if (!reply || reply->status != 200) {
            state.SkipWithError("a request failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_Service_ReadRanking(benchmark::State& state) {
    Load(state, [](httplib::Client& client) { return client.Get("/HexagonBattleLoad.php"); });
}
BENCHMARK(BM_Service_ReadRanking)->Threads(1)->Threads(8)->UseRealTime();

void BM_Service_WriteRankingRow(benchmark::State& state) {
    // Each client keeps rewriting its own row with the value it already holds.
    const int id = 10 + static_cast<int>(state.thread_index());
    const httplib::Params params{{"state", "'" + service::DefaultRankingRow(id) + "'"},
                                 {"id", "'" + std::to_string(id) + "'"}};
    Load(state, [&](httplib::Client& client) { return client.Get("/HexagonBattleUpdate.php", params, {}); });
}
BENCHMARK(BM_Service_WriteRankingRow)->Threads(1)->Threads(8)->UseRealTime();

void BM_Service_ReadRankingGameClient(benchmark::State& state) {
    if (Service().port <= 0) {
        state.SkipWithError("the service could not listen");
        return;
    }
    WebSettings settings;
    settings.host.port = Service().port;
    HttpClient client(settings);
    for (auto _ : state) {
        auto request = client.Get("/HexagonBattleLoad.php");
        while (!request->done()) {
            client.WaitForActivity(100);
            client.Poll();
        }
        if (request->failed()) {
            state.SkipWithError("a request failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Service_ReadRankingGameClient)->UseRealTime();

}  // namespace
}  // namespace vrpg
