/*
 * Imitates the phone's runtime by handing out numbered handles and logging what is asked of it.
 * Calls are logged before Check may throw, so a failed call still shows in the log but yields no
 * handle. New and Release keep the set of live handles between them.
 */
#include "platform/Store/AndroidBridge.h"

#include <stdexcept>

namespace Platform {
template class BackendSlot<Store::IAndroidBridge, Store::RecordingAndroidBridge>;
}

namespace Platform::Store {

AndroidHandle RecordingAndroidBridge::New() {
    // Numbers start at 1, as 0 means none, and are not reused, so a stale handle cannot match a
    // newer one.
    AndroidHandle handle{next_++};
    live_.insert(handle.id);
    return handle;
}

void RecordingAndroidBridge::Check(const std::string& method) const {
    if (failing_.count(method)) throw std::runtime_error("The platform call " + method + " failed");
}

AndroidHandle RecordingAndroidBridge::OpenClass(const std::string& className) {
    calls_.push_back({0, "class", className});
    Check(className);
    return New();
}

AndroidHandle RecordingAndroidBridge::GetStaticObject(AndroidHandle type, const std::string& field) {
    calls_.push_back({type.id, "field", field});
    Check(field);
    return New();
}

AndroidHandle RecordingAndroidBridge::CallObject(AndroidHandle target, const std::string& method) {
    calls_.push_back({target.id, method, ""});
    Check(method);
    return New();
}

void RecordingAndroidBridge::Call(AndroidHandle target, const std::string& method, AndroidHandle argument) {
    calls_.push_back({target.id, method, "#" + std::to_string(argument.id)});
    Check(method);
}

void RecordingAndroidBridge::CallInt(AndroidHandle target, const std::string& method, std::int32_t argument) {
    calls_.push_back({target.id, method, std::to_string(argument)});
    Check(method);
}

AndroidHandle RecordingAndroidBridge::CreateProxy(const std::string& interfaceName) {
    // Proxies have their own list and skip Check, so FailOn does not affect them.
    proxies_.push_back(interfaceName);
    return New();
}

void RecordingAndroidBridge::Release(AndroidHandle handle) {
    if (!handle) return;
    // An id that was never handed out is counted here too.
    if (live_.erase(handle.id) == 0) ++doubleReleases_;
}

}  // namespace Platform::Store
