#pragma once
// Storage statistics of the file system that holds a folder, as the device reports them: the legacy
// 32-bit block calls and their 64-bit forms, and the platform's SDK level that decides between them.
//
//   Platform::FreeSpaceProbe::Current().Read(folder)      // throws std::runtime_error when unreadable
//   Platform::FreeSpaceProbe::SetCurrent(std::make_shared<Platform::ScriptedFreeSpaceProbe>())  // tests
#include <cstdint>
#include <memory>
#include <string>

namespace Platform {

struct StorageBlocks {
    std::int32_t blockSize = 0;        // legacy call: the 64-bit value cut to 32 bits
    std::int32_t availableBlocks = 0;  // legacy call: the 64-bit value cut to 32 bits
    std::int64_t blockSizeLong = 0;
    std::int64_t availableBlocksLong = 0;
};

class IFreeSpaceProbe {
public:
    virtual ~IFreeSpaceProbe() = default;
    // The platform's SDK level; 0 where there is none (a desktop system).
    virtual int SdkLevel() const = 0;
    // The statistics of the file system holding the folder; throws std::runtime_error when they
    // cannot be read.
    virtual StorageBlocks Read(const std::string& folder) = 0;
};

namespace FreeSpaceProbe {
// The process-wide probe (by default the statvfs one).
IFreeSpaceProbe& Current();
// Replaces it (null restores the default); returns the previous one.
std::shared_ptr<IFreeSpaceProbe> SetCurrent(std::shared_ptr<IFreeSpaceProbe> probe);
}  // namespace FreeSpaceProbe

}  // namespace Platform
