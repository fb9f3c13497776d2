/*
 * Multiplies block size by available blocks, taking the 32-bit or 64-bit fields by SDK level.
 */
#include "CodeLinked/ApplicationLoaders/AndroidSpaceChecker.h"

#include "engine/io/Paths.h"
#include "platform/Storage/IFreeSpaceProbe.h"

namespace CodeLinked::ApplicationLoaders {

int AndroidSpaceChecker::getAndroidSDKInt() { return Platform::FreeSpaceProbe::Current().SdkLevel(); }

std::int64_t AndroidSpaceChecker::GetFreeSpaceBytes() {
    const int level = getAndroidSDKInt();
    const Platform::StorageBlocks blocks = Platform::FreeSpaceProbe::Current().Read(Engine::Paths::PersistentFolder());
    // Each factor is widened before multiplying: 4096 × 1,000,000 is 4,096,000,000, beyond a
    // signed 32-bit integer.
    if (level >= 1 && level <= 17)
        return static_cast<std::int64_t>(blocks.blockSize) * static_cast<std::int64_t>(blocks.availableBlocks);
    return blocks.blockSizeLong * blocks.availableBlocksLong;
}

}  // namespace CodeLinked::ApplicationLoaders
