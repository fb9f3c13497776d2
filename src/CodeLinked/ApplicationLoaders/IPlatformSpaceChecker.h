#pragma once
// Reads how many bytes of storage are free for the application's persistent data.
#include <cstdint>

namespace CodeLinked::ApplicationLoaders {

class IPlatformSpaceChecker {
public:
    virtual ~IPlatformSpaceChecker() = default;
    // Free bytes; throws std::runtime_error when the platform cannot tell.
    virtual std::int64_t GetFreeSpaceBytes() = 0;
};

}  // namespace CodeLinked::ApplicationLoaders
