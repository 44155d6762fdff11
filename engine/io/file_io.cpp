#include "engine/io/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace vrpg::file_io {

namespace {

std::string Describe(const std::filesystem::path& path, const char* what) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// Closes the descriptor when it goes out of scope.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    int Release() {
        int f = fd;
        fd = -1;
        return f;
    }
};

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be opened is no reason to fail.
void SyncFolder(const std::filesystem::path& folder) {
    Fd dir{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) ::fsync(dir.fd);
}

}  // namespace

ReadResult ReadFile(const std::filesystem::path& path, size_t maxBytes) {
    ReadResult result;
    // Non-blocking, so a FIFO in the file's place cannot hold the open; fstat then refuses it.
    Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (file.fd < 0) {
        result.error = Describe(path, "cannot open");
        return result;
    }
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) {
        result.error = Describe(path, "cannot inspect");
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.error = path.string() + " is not a regular file";
        return result;
    }
    if (uint64_t(st.st_size) > maxBytes) {
        result.error = path.string() + " holds " + std::to_string(st.st_size) + " bytes, more than " +
                       std::to_string(maxBytes);
        return result;
    }
    std::vector<uint8_t> bytes(size_t(st.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(file.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.error = Describe(path, "cannot read");
            return result;
        }
        if (n == 0) break;  // the file shrank under us: keep what is there
        done += size_t(n);
    }
    bytes.resize(done);
    result.bytes = std::move(bytes);
    return result;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string* error) {
    std::string name = path.string() + ".tmp.XXXXXX";
    // Created exclusively under a fresh name (mode 0600): a link or a folder someone put at a
    // temporary path is neither followed nor in the way.
    Fd file{::mkostemp(name.data(), O_CLOEXEC)};
    std::filesystem::path temp = name;
    auto fail = [&](const char* what) {
        if (error) *error = Describe(temp, what);
        ::unlink(temp.c_str());  // an open descriptor is closed when `file` goes
        return false;
    };
    if (file.fd < 0) {
        if (error) *error = Describe(path.string() + ".tmp", "cannot create a temporary file for");
        return false;
    }
    if (!WriteAll(file.fd, bytes)) return fail("cannot write");
    if (::fsync(file.fd) != 0) return fail("cannot flush");
    if (::close(file.Release()) != 0) return fail("cannot close");
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot rename");
    SyncFolder(path.parent_path());
    return true;
}

void RemoveStaleTemporaries(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    std::string prefix = path.filename().string() + ".tmp";
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        bool ours = name == prefix || (name.size() == prefix.size() + 7 && name.starts_with(prefix + "."));
        // unlink removes a link itself, never what it points at; a folder is left alone.
        if (ours && it->symlink_status(ec).type() != std::filesystem::file_type::directory)
            ::unlink(it->path().c_str());
    }
}

void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view suffix,
                                               std::string* error) {
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    constexpr int kMaxTries = 1000;
    for (int i = 1; i <= kMaxTries; ++i) {
        std::filesystem::path target = path;
        target += std::string(suffix) + "-" + stamp;
        // Appended piece by piece: GCC 12 at -O3 misreads "-" + std::to_string(i) as an
        // overlapping copy (-Wrestrict).
        if (i > 1) {
            target += "-";
            target += std::to_string(i);
        }
        // Refuses to replace a name that is taken, in the one call: nothing set aside is lost.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
            return target;
        if (errno == EEXIST) continue;
        if (errno == EINVAL || errno == ENOSYS) {
            // A file system without the no-replace rename: look, then rename.
            struct stat st {};
            if (::lstat(target.c_str(), &st) == 0) continue;
            if (::rename(path.c_str(), target.c_str()) == 0) return target;
        }
        if (error) *error = Describe(path, "cannot rename");
        return std::nullopt;
    }
    if (error) *error = "every name for setting " + path.string() + " aside is taken";
    return std::nullopt;
}

}  // namespace vrpg::file_io
