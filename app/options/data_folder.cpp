/*
 * Makes sure the data folder exists, then proves it writable with a one-byte probe file, reporting
 * the first failure as a sentence for the player.
 */
#include "app/options/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace vrpg {

std::string PrepareDataFolder(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return "cannot create the data folder " + dir + ": " + ec.message();
    if (!fs::is_directory(dir, ec)) return "the data folder " + dir + " is not a folder";
    // Permission bits say nothing for root or on a read-only mount: only a real write tells.
    std::string probe = (fs::path(dir) / (".write-test-" + std::to_string(getpid()))).string();
    // O_EXCL refuses a name that is already taken, so the unlink below removes just the file made
    // here.
    int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        // A short write need not set errno; EIO then keeps it a failure.
        if (write(fd, "x", 1) != 1) error = errno ? errno : EIO;
        // Some file systems report a failed write only on close.
        if (close(fd) != 0 && !error) error = errno;
        unlink(probe.c_str());
    }
    if (error) return "cannot write in the data folder " + dir + ": " + std::strerror(error);
    return {};
}

}  // namespace vrpg
