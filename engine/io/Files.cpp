/*
 * Reads, writes, moves and examines files, mostly through direct POSIX calls. Reads pass through
 * ReadInto and writes through WriteFd, which both carry on after interrupted calls and partial
 * transfers. A failing system call has its errno turned into text by Errno and handed to the
 * caller by SetError. No state is kept between calls, so the file system itself is the only thing
 * the functions share.
 */
#include "engine/io/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace Engine {

namespace {
void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}
// Reads errno, so it has to run before a later call such as close can overwrite the value.
std::string Errno(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}
// 100 ns ticks from 0001-01-01 to 1970-01-01.
constexpr Ticks kUnixEpochTicks = 621355968000000000LL;

// write may take fewer bytes than asked, so the loop advances by what was taken: if 4 of 10 bytes
// are accepted, 6 remain for the next round. Errors other than an interruption return false with
// errno still set for the caller's message. A size of 0 succeeds without any call.
bool WriteFd(int fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Appends the file's bytes to out, which can be a byte vector or a string. Each return path closes
// the descriptor once it is open. On failure out may hold a partial read, which the callers
// discard.
template <class Out>
bool ReadInto(const std::string& path, Out& out, std::string* error,
              std::size_t maxBytes = std::numeric_limits<std::size_t>::max()) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, Errno("Cannot open", path));
        return false;
    }
    struct stat st {};
    // Opening a folder read-only succeeds, so it is caught here to give a clear message instead of
    // a failing read.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        SetError(error, "Cannot read " + path + ": it is a folder");
        return false;
    }
    auto tooLarge = [&] {
        ::close(fd);
        SetError(error, "Cannot read " + path + ": it is larger than " + std::to_string(maxBytes) + " bytes");
        return false;
    };
    // A reported size over the limit is refused before any read; a size of exactly maxBytes is
    // still accepted.
    if (st.st_size > 0 && static_cast<std::uint64_t>(st.st_size) > maxBytes) return tooLarge();
    // The size serves only to reserve memory. The loop below reads until the end of the file, so a
    // file that reports size 0 or grows meanwhile is still read on.
    if (st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            SetError(error, Errno("Cannot read", path));
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
        // Devices and pipes tell no size: the limit is checked while reading.
        if (out.size() > maxBytes) return tooLarge();
    }
    ::close(fd);
    return true;
}
}  // namespace

// stat follows links, so a link counts as whatever it points to and a dangling one does not exist.
bool Files::Exists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Files::DirectoryExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Files::CreateDirectory(const std::string& path, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The final state decides, not ec: a folder that was already there, or that another process
    // made meanwhile, counts as success.
    if (DirectoryExists(path)) return true;
    SetError(error, "Cannot create folder " + path + ": " + (ec ? ec.message() : std::string("not a folder")));
    return false;
}

std::optional<Bytes> Files::ReadAllBytes(const std::string& path, std::string* error) {
    Bytes out;
    if (!ReadInto(path, out, error)) return std::nullopt;
    return out;
}

std::optional<std::string> Files::ReadAllText(const std::string& path, std::string* error) {
    std::string out;
    if (!ReadInto(path, out, error)) return std::nullopt;
    return out;
}

std::optional<std::string> Files::ReadAllText(const std::string& path, std::size_t maxBytes, std::string* error) {
    std::string out;
    if (!ReadInto(path, out, error, maxBytes)) return std::nullopt;
    return out;
}

bool Files::WriteAllBytes(const std::string& path, const Bytes& bytes, std::string* error) {
    // O_TRUNC empties an existing file before the first byte is written, so a failure midway does
    // not keep the old contents; WriteAtomic is the one that does.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, Errno("Cannot open", path));
        return false;
    }
    bool ok = WriteFd(fd, bytes.data(), bytes.size());
    if (!ok) SetError(error, Errno("Cannot write", path));
    // close can report a delayed write error, so it counts as a failure too, but an earlier reason
    // is not overwritten.
    if (::close(fd) != 0 && ok) {
        SetError(error, Errno("Cannot write", path));
        ok = false;
    }
    return ok;
}

bool Files::WriteAllText(const std::string& path, const std::string& text, std::string* error) {
    return WriteAllBytes(path, Bytes(text.begin(), text.end()), error);
}

// The name stays in the target's folder because rename works only within one file system:
// "save.dat" is written as "save.dat.tmp".
std::string Files::TempNameFor(const std::string& path) { return path + ".tmp"; }

bool Files::WriteAtomic(const std::string& path, const void* data, std::size_t size, std::string* error) {
    const std::string temp = TempNameFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, Errno("Cannot open", temp));
        return false;
    }
    bool ok = WriteFd(fd, data, size);
    if (!ok) SetError(error, Errno("Cannot write", temp));
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete contents.
    if (ok && ::fsync(fd) != 0) {
        SetError(error, Errno("Cannot flush", temp));
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        SetError(error, Errno("Cannot write", temp));
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        SetError(error, Errno("Cannot replace", path));
        ok = false;
    }
    // A failed write, flush, close or rename ends here: the target still has its old contents and
    // the temporary file is unlinked.
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    std::string dir = std::filesystem::path(path).parent_path().string();
    // A bare name such as "save.dat" has no parent path; its folder is the working directory.
    if (dir.empty()) dir = ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool Files::Delete(const std::string& path, std::string* error) {
    // unlink removes a link itself, not the file it points to.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    SetError(error, Errno("Cannot delete", path));
    return false;
}

// lstat examines the link itself instead of following it, which is how a dangling one is found.
bool Files::AnythingAt(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::lstat(path.c_str(), &st) == 0;
}

std::optional<std::string> Files::SetAside(const std::string& path, const std::vector<std::string>& suffixes,
                                           std::string* error) {
    // A candidate is taken when it or one of its suffixed companions exists, so the whole set can
    // move under one free name. For "a.db" with suffix "-wal", a leftover "a.db.corrupt-wal" alone
    // moves the choice on to "a.db.corrupt-2".
    auto taken = [&](const std::string& candidate) {
        if (AnythingAt(candidate)) return true;
        for (const std::string& suffix : suffixes)
            if (AnythingAt(candidate + suffix)) return true;
        return false;
    };
    std::string aside = path + ".corrupt";
    for (int n = 2; taken(aside); ++n) aside = path + ".corrupt-" + std::to_string(n);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        SetError(error, Errno("Cannot move", path));
        return std::nullopt;
    }
    // Companions are optional: a suffix with nothing at its path is skipped.
    for (const std::string& suffix : suffixes)
        if (AnythingAt(path + suffix) && ::rename((path + suffix).c_str(), (aside + suffix).c_str()) != 0) {
            SetError(error, Errno("Cannot move", path + suffix));
            return std::nullopt;
        }
    return aside;
}

std::optional<Ticks> Files::GetLastWriteTicksUtc(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    // Seconds times 10,000,000 and nanoseconds divided by 100 both give 100 ns ticks: 2 s and 500
    // ns after 1970 add 20,000,005.
    return kUnixEpochTicks + static_cast<Ticks>(st.st_mtim.tv_sec) * 10000000LL +
           static_cast<Ticks>(st.st_mtim.tv_nsec / 100);
}

std::optional<DateTime> Files::GetLastWriteTime(const std::string& path) {
    auto utc = GetLastWriteTicksUtc(path);
    if (!utc) return std::nullopt;
    // The offset is looked up for the file's own instant, not for the present moment.
    return DateTime(*utc + Clock::Source().LocalOffsetTicks(*utc), DateTimeKind::Local);
}

std::int64_t Files::FreeBytes(const std::string& folder, std::string* error) {
    struct statvfs vfs {};
    if (::statvfs(folder.c_str(), &vfs) != 0) {
        SetError(error, Errno("Cannot examine", folder));
        return -1;
    }
    // f_bavail counts in units of f_frsize: 1000 blocks of 4096 bytes give 4,096,000. Both factors
    // are made 64-bit before the multiplication.
    return static_cast<std::int64_t>(vfs.f_bavail) * static_cast<std::int64_t>(vfs.f_frsize);
}

}  // namespace Engine
