// village-rpg-service: a local stand-in for the game's web service, on 127.0.0.1 only.
#include <httplib.h>
#include <signal.h>

#include <cstdio>
#include <exception>
#include <thread>

#include "tools/service/service_options.h"
#include "tools/service/service_routes.h"
#include "tools/service/service_store.h"

namespace {

using namespace vrpg::service;

// Starts from the stored notice and replaces only what was given, so values from an earlier run
// survive: with just --notice-version, the three titles and three texts stay as they were.
void ApplyNoticeSeed(ServiceStore& store, const ServiceOptions& options) {
    NoticeRecord notice = store.Notice();
    if (options.noticeVersion) notice.version = *options.noticeVersion;
    for (int k = 0; k < 3; ++k) {
        if (options.noticeTitles[k]) notice.titles[k] = *options.noticeTitles[k];
        if (options.noticeTexts[k]) notice.texts[k] = *options.noticeTexts[k];
    }
    store.SetNotice(notice);
}

// The store is declared before the server and so destroyed after it, which the route handlers rely
// on, as they keep a pointer to it. The notice is seeded before listening, so the first download
// already has it.
int Run(const ServiceOptions& options) {
    ServiceStore store(options.databasePath);
    ApplyNoticeSeed(store, options);

    httplib::Server server;
    ConfigureServer(server);
    AddServiceRoutes(server, store);
    server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
        std::fprintf(stderr, "%s %s -> %d\n", req.method.c_str(), req.target.c_str(), res.status);
    });

    const char* address = "127.0.0.1";
    // Both ways of binding end in one number, the port in use or -1 on failure, so a single test
    // covers them.
    int port = options.port == 0 ? server.bind_to_any_port(address)
                                 : (server.bind_to_port(address, options.port) ? options.port : -1);
    if (port <= 0) {
        std::fprintf(stderr, "village-rpg-service: cannot listen on %s:%d\n", address, options.port);
        return 1;
    }
    std::printf("village-rpg-service listening on http://%s:%d/\n", address, port);
    // Output to a pipe is buffered, and a program waiting there for the port would otherwise see
    // nothing while the server runs.
    std::fflush(stdout);

    // SIGINT and SIGTERM are taken by one waiting thread that stops the server cleanly.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    std::thread stopper([&] {
        int signal = 0;
        // Works only because main blocked both signals before this thread started; unblocked, they
        // would end the process.
        sigwait(&stopSignals, &signal);
        server.stop();
    });
    bool ok = server.listen_after_bind();
    // No signal has come in this case, so the stopper would wait forever and the join would hang.
    // Being blocked, this SIGTERM is taken by sigwait and does not kill the process.
    if (!ok) pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Blocked before any thread starts, so every thread inherits the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::string error;
    auto options = ParseServiceOptions({argv + 1, argv + argc}, error);
    if (!options) {
        // Exit code 2 means bad options, 1 a failure while starting or running.
        std::fprintf(stderr, "village-rpg-service: %s\n%s", error.c_str(), ServiceUsage());
        return 2;
    }
    if (options->help) {
        std::fputs(ServiceUsage(), stdout);
        return 0;
    }
    try {
        return Run(*options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "village-rpg-service: %s\n", e.what());
        return 1;
    }
}
