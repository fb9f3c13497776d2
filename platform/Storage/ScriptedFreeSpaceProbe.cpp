/*
 * Serves preset storage statistics, or a preset error, and notes each read, failed ones included.
 */
#include "platform/Storage/ScriptedFreeSpaceProbe.h"

#include <stdexcept>

namespace Platform {

void ScriptedFreeSpaceProbe::SetFreeBytes(std::int64_t bytes, std::int64_t blockSize) {
    blocks.blockSizeLong = blockSize;
    // Whole blocks only: 10000 bytes in blocks of 4096 give 2 blocks, that is 8192 bytes.
    blocks.availableBlocksLong = blockSize > 0 ? bytes / blockSize : 0;
    blocks.blockSize = static_cast<std::int32_t>(blocks.blockSizeLong);
    blocks.availableBlocks = static_cast<std::int32_t>(blocks.availableBlocksLong);
}

StorageBlocks ScriptedFreeSpaceProbe::Read(const std::string& folder) {
    ++reads;
    lastFolder = folder;
    if (error) throw std::runtime_error(*error);
    return blocks;
}

}  // namespace Platform
