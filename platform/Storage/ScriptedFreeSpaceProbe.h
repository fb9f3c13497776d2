#pragma once
// A probe for tests: answers the statistics and SDK level it is given, or throws the given error; it
// counts its reads and keeps the last folder asked.
#include <optional>
#include <string>

#include "platform/Storage/IFreeSpaceProbe.h"

namespace Platform {

class ScriptedFreeSpaceProbe : public IFreeSpaceProbe {
public:
    int sdkLevel = 0;
    StorageBlocks blocks;
    std::optional<std::string> error;  // set: Read throws std::runtime_error with it
    int reads = 0;
    std::string lastFolder;

    // Statistics of `bytes` free in blocks of `blockSize` (both call forms agree).
    void SetFreeBytes(std::int64_t bytes, std::int64_t blockSize = 4096);

    int SdkLevel() const override { return sdkLevel; }
    StorageBlocks Read(const std::string& folder) override;
};

}  // namespace Platform
