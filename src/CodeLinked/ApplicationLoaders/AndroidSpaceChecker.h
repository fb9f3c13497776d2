#pragma once
// Free storage of the file system holding the persistent data folder, read through the platform's
// storage statistics (Platform::FreeSpaceProbe: statvfs on a desktop system).
#include <cstdint>

#include "CodeLinked/ApplicationLoaders/IPlatformSpaceChecker.h"

namespace CodeLinked::ApplicationLoaders {

class AndroidSpaceChecker : public IPlatformSpaceChecker {
public:
    // SDK level 1..17: the 32-bit block size times the 32-bit available blocks, as 64-bit values;
    // any other level: the 64-bit forms. A failing read is passed on to the caller.
    std::int64_t GetFreeSpaceBytes() override;
    static int getAndroidSDKInt();
};

}  // namespace CodeLinked::ApplicationLoaders
