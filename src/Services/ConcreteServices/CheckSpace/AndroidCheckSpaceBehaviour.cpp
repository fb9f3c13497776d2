/*
 * Computes the free bytes of the persistent folder as block size times available blocks, the SDK
 * level choosing which pair of fields is used.
 */
#include "Services/ConcreteServices/CheckSpace/AndroidCheckSpaceBehaviour.h"

#include "engine/io/Paths.h"

namespace Services::ConcreteServices::CheckSpace {

std::int64_t AndroidCheckSpaceBehaviour::AvailableBytes(int sdkLevel, const Platform::StorageBlocks& blocks) {
    // Widened before multiplying: 4096 times 1,000,000 is 4,096,000,000, too much for a signed
    // 32-bit number.
    if (sdkLevel > 0 && sdkLevel <= kLastLegacySdkLevel)
        return static_cast<std::int64_t>(blocks.blockSize) * static_cast<std::int64_t>(blocks.availableBlocks);
    return blocks.blockSizeLong * blocks.availableBlocksLong;
}

std::int64_t AndroidCheckSpaceBehaviour::GetAvailableSpace() {
    Platform::IFreeSpaceProbe& probe = Platform::FreeSpaceProbe::Current();
    const int level = probe.SdkLevel();
    return AvailableBytes(level, probe.Read(Engine::Paths::PersistentFolder()));
}

}  // namespace Services::ConcreteServices::CheckSpace
