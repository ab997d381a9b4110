/*
 * Replaces a file by writing a temporary beside it, syncing that and renaming it over the target.
 * A failure after the open removes the temporary and leaves the target as it was. Reading goes
 * through a binary stream, so bytes come back unchanged.
 */
#include "engine/services/AtomicFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {
namespace {
bool Fail(std::string* error, const std::filesystem::path& path, const char* what, int err) {
    if (error) *error = std::string(what) + " " + path.string() + ": " + std::strerror(err);
    return false;
}
}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string* error) {
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) return Fail(error, path.parent_path(), "cannot create", ec.value());
    }
    std::filesystem::path temp = path;
    // Appends to the name itself, so a/b.json becomes a/b.json.tmp in the same folder. A leftover
    // from an interrupted run is truncated by the open.
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, temp, "cannot open", errno);
    const char* data = contents.data();
    size_t left = contents.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Taken before close and unlink can overwrite errno. A write of zero bytes sets no
            // errno, hence EIO.
            const int err = n < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(temp.c_str());
            return Fail(error, temp, "cannot write", err);
        }
        // A write may be partial: if 4 of 10 bytes go through, the next turn starts at byte 4 with
        // 6 left.
        data += n;
        left -= static_cast<size_t>(n);
    }
    // Without the sync a power cut after the rename can leave an empty file in place of both.
    const int synced = ::fsync(fd) == 0 ? 0 : errno;
    const int closed = ::close(fd) == 0 ? 0 : errno;
    if (synced != 0 || closed != 0) {
        ::unlink(temp.c_str());
        return Fail(error, temp, "cannot flush", synced != 0 ? synced : closed);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return Fail(error, path, "cannot replace", err);
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    // An empty file sets failbit on `out`, not badbit on `in`, so it returns an empty string, not
    // nullopt.
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

}  // namespace engine
