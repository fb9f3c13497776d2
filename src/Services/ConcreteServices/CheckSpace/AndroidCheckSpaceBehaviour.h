#pragma once
// The device back-end: the platform's storage statistics of the persistent data folder. Up to SDK
// level 17 the 32-bit block calls are multiplied (as 64-bit), above it the 64-bit calls; a platform
// without an SDK level (level 0, the desktop) uses the 64-bit calls.
#include "Services/ConcreteServices/CheckSpace/ICheckSpaceBehaviour.h"
#include "platform/Storage/IFreeSpaceProbe.h"

namespace Services::ConcreteServices::CheckSpace {

class AndroidCheckSpaceBehaviour : public ICheckSpaceBehaviour {
public:
    static constexpr int kLastLegacySdkLevel = 17;

    Engine::Task<void> Initialize() override { co_return; }
    std::int64_t GetAvailableSpace() override;

    // The SDK-level branch over given statistics.
    static std::int64_t AvailableBytes(int sdkLevel, const Platform::StorageBlocks& blocks);
};

// A placeholder that cannot measure: always -1. Nothing creates it.
class StandaloneCheckSpaceBehaviour : public ICheckSpaceBehaviour {
public:
    Engine::Task<void> Initialize() override { co_return; }
    std::int64_t GetAvailableSpace() override { return -1; }
};

}  // namespace Services::ConcreteServices::CheckSpace
