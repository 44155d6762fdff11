#include "engine/io/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
    Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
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
    std::filesystem::path temp = path;
    temp += ".tmp";
    Fd file{::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)};
    auto fail = [&](const char* what) {
        if (error) *error = Describe(temp, what);
        ::unlink(temp.c_str());  // an open descriptor is closed when `file` goes
        return false;
    };
    if (file.fd < 0) {
        if (error) *error = Describe(temp, "cannot create");
        return false;
    }
    if (!WriteAll(file.fd, bytes)) return fail("cannot write");
    if (::fsync(file.fd) != 0) return fail("cannot flush");
    if (::close(file.Release()) != 0) return fail("cannot close");
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot rename");
    SyncFolder(path.parent_path());
    return true;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view suffix,
                                               std::string* error) {
    constexpr int kMaxTries = 1000;
    for (int i = 0; i < kMaxTries; ++i) {
        std::filesystem::path target = path;
        target += std::string(suffix);
        // Appended piece by piece: GCC 12 at -O3 misreads "." + std::to_string(i) as an
        // overlapping copy (-Wrestrict).
        if (i > 0) {
            target += ".";
            target += std::to_string(i);
        }
        struct stat st {};
        if (::lstat(target.c_str(), &st) == 0) continue;  // taken: never overwrite what was set aside
        if (::rename(path.c_str(), target.c_str()) != 0) {
            if (error) *error = Describe(path, "cannot rename");
            return std::nullopt;
        }
        return target;
    }
    if (error) *error = "every name for setting " + path.string() + " aside is taken";
    return std::nullopt;
}

}  // namespace vrpg::file_io
