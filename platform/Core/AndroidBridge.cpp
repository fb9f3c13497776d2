/*
 * Keeps named text properties in one map, created on first use and guarded by a mutex that every
 * reader and writer here locks.
 */
#include "platform/Core/AndroidBridge.h"

#include <map>
#include <mutex>

namespace Platform {

namespace {
struct Properties {
    std::mutex mutex;
    std::map<std::string, std::string> values{{"os.arch", "x86_64"}};
};
Properties& P() {
    static Properties properties;
    return properties;
}
}  // namespace

std::string AndroidBridge::GetSystemProperty(const std::string& name) {
    std::lock_guard lock(P().mutex);
    auto it = P().values.find(name);
    return it == P().values.end() ? std::string() : it->second;
}

void AndroidBridge::SetSystemProperty(const std::string& name, const std::string& value) {
    std::lock_guard lock(P().mutex);
    P().values[name] = value;
}

void AndroidBridge::Reset() {
    std::lock_guard lock(P().mutex);
    // Replaces the whole map, so names a test added vanish too, not only a changed os.arch.
    P().values = {{"os.arch", "x86_64"}};
}

}  // namespace Platform
