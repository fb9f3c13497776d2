/*
 * Appends each non-empty address to one process-wide list behind a mutex, which Opened copies out
 * and Reset empties.
 */
#include "engine/io/AddressOpener.h"

#include <mutex>

#include "engine/log/Debug.h"

namespace Engine {

namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::vector<std::string>& Store() {
    static std::vector<std::string> opened;
    return opened;
}
}  // namespace

void AddressOpener::Open(const std::string& address) {
    if (address.empty()) {
        Debug::LogWarning("[AddressOpener] No address to open");
        return;
    }
    // Logged before the lock is taken, so a log listener that calls back into this class does not
    // deadlock on the non-recursive mutex.
    Debug::Log("[AddressOpener] Open " + address);
    std::lock_guard lock(Mutex());
    Store().push_back(address);
}

std::vector<std::string> AddressOpener::Opened() {
    std::lock_guard lock(Mutex());
    return Store();
}

void AddressOpener::Reset() {
    std::lock_guard lock(Mutex());
    Store().clear();
}

}  // namespace Engine
