/*
 * Reads storage statistics through statvfs and keeps the process-wide probe that callers reach
 * through Current. The slot is created on first use and is touched only under g_mutex.
 */
#include "platform/Storage/StatvfsFreeSpaceProbe.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <sys/statvfs.h>

namespace Platform {

StorageBlocks StatvfsFreeSpaceProbe::Read(const std::string& folder) {
    struct statvfs s {};
    if (::statvfs(folder.c_str(), &s) != 0)
        throw std::runtime_error("Cannot read the storage statistics of " + folder + ": " + std::strerror(errno));
    StorageBlocks b;
    b.blockSizeLong = static_cast<std::int64_t>(s.f_frsize);
    b.availableBlocksLong = static_cast<std::int64_t>(s.f_bavail);
    // Keeps the low 32 bits, as the legacy form does: 3000000000 becomes -1294967296.
    b.blockSize = static_cast<std::int32_t>(static_cast<std::uint32_t>(s.f_frsize));
    b.availableBlocks = static_cast<std::int32_t>(static_cast<std::uint32_t>(s.f_bavail));
    return b;
}

namespace FreeSpaceProbe {
namespace {
std::mutex g_mutex;
std::shared_ptr<IFreeSpaceProbe>& Slot() {
    static std::shared_ptr<IFreeSpaceProbe> current = std::make_shared<StatvfsFreeSpaceProbe>();
    return current;
}
}  // namespace

IFreeSpaceProbe& Current() {
    std::lock_guard lock(g_mutex);
    // The lock covers only the lookup. The reference owns nothing, so it lasts only while the slot
    // or another holder keeps the probe.
    return *Slot();
}

std::shared_ptr<IFreeSpaceProbe> SetCurrent(std::shared_ptr<IFreeSpaceProbe> probe) {
    std::lock_guard lock(g_mutex);
    auto previous = Slot();
    Slot() = probe ? std::move(probe) : std::make_shared<StatvfsFreeSpaceProbe>();
    return previous;
}
}  // namespace FreeSpaceProbe

}  // namespace Platform
