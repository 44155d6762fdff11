#include "app/quit_signal.h"

#include <csignal>
#include <initializer_list>

namespace vrpg {

namespace {
volatile std::sig_atomic_t gQuitSignal = 0;

extern "C" void RememberQuitSignal(int signal) { gQuitSignal = signal; }
}  // namespace

void InstallQuitSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = RememberQuitSignal;
    sigemptyset(&action.sa_mask);
    // Restarted calls: the game's reads and writes go on undisturbed by the signal.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGHUP, SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

int QuitSignalReceived() { return gQuitSignal; }

}  // namespace vrpg
