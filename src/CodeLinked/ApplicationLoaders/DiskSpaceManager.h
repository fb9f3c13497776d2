#pragma once
// Free-storage checks of the start-up.
#include <cstdint>
#include <memory>

#include "CodeLinked/ApplicationLoaders/IPlatformSpaceChecker.h"

namespace CodeLinked::ApplicationLoaders {

class DiskSpaceManager {
public:
    static constexpr std::int64_t KB = 1024;
    static constexpr std::int64_t MB = 1048576;

    // Created on first use (an AndroidSpaceChecker) and kept for the run.
    static IPlatformSpaceChecker& PlatformSpaceChecker();
    // Replaces the checker (null: a new default one on next use). For tests and other platforms.
    static void SetPlatformSpaceChecker(std::shared_ptr<IPlatformSpaceChecker> checker);

    // True exactly when the free bytes are at least `bytes`. A reading that fails is logged as an
    // error and counts as enough: a broken probe must not hold the player on the start screen.
    static bool HasEnough(std::int64_t bytes);
};

}  // namespace CodeLinked::ApplicationLoaders
