/*
 * Compares free storage with a required amount through one checker shared by the whole process.
 */
#include "CodeLinked/ApplicationLoaders/DiskSpaceManager.h"

#include <exception>
#include <string>

#include "CodeLinked/ApplicationLoaders/AndroidSpaceChecker.h"
#include "engine/log/Debug.h"

namespace CodeLinked::ApplicationLoaders {

namespace {
// The function-local static is built on first call, so it is ready even during other static
// initialization.
std::shared_ptr<IPlatformSpaceChecker>& Checker() {
    static std::shared_ptr<IPlatformSpaceChecker> checker;
    return checker;
}
}  // namespace

IPlatformSpaceChecker& DiskSpaceManager::PlatformSpaceChecker() {
    auto& checker = Checker();
    if (!checker) checker = std::make_shared<AndroidSpaceChecker>();
    return *checker;
}

void DiskSpaceManager::SetPlatformSpaceChecker(std::shared_ptr<IPlatformSpaceChecker> checker) {
    Checker() = std::move(checker);
}

bool DiskSpaceManager::HasEnough(std::int64_t bytes) {
    try {
        // Equality passes: for MB, 1,048,576 free bytes are enough and 1,048,575 are not.
        return PlatformSpaceChecker().GetFreeSpaceBytes() >= bytes;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[DiskSpaceManager] Free storage unreadable, check skipped: ") + e.what());
        return true;
    }
}

}  // namespace CodeLinked::ApplicationLoaders
