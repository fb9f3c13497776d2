#pragma once
// The desktop back-end: statvfs of the folder (fragment size and blocks available to the user).
#include "platform/Storage/IFreeSpaceProbe.h"

namespace Platform {

class StatvfsFreeSpaceProbe : public IFreeSpaceProbe {
public:
    int SdkLevel() const override { return 0; }
    StorageBlocks Read(const std::string& folder) override;
};

}  // namespace Platform
