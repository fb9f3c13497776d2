/*
 * Fetches the remote values once the service connects and reports them twice: at once on the
 * fetch's thread, and later from the next GetValue call. The flag _isChanged links the two:
 * OnConfigReceived sets it and CheckChanges consumes it. Every value, read or reported, passes the
 * connection and size checks of ReadValue.
 */
#include "Wrappers/RemoteConfig/RemoteConfigManager.h"

#include <chrono>

#include "Services/ConcreteServices/AppBackend/AppBackendService.h"
#include "engine/log/Debug.h"
#include "platform/RemoteConfig/ScriptedRemoteConfig.h"

namespace Wrappers::RemoteConfig {

using Services::ConcreteServices::AppBackend::AppBackendService;

Platform::ConfigValue RemoteConfigManager::GetValue(const std::string& key) {
    CheckChanges();
    return ReadValue(key);
}

Platform::ConfigValue RemoteConfigManager::ReadValue(const std::string& key) {
    if (!AppBackendService::IsConnected()) return {};
    Platform::ConfigValue value = Platform::RemoteConfigPlatform::Current()->GetValue(key);
    // Exactly 262144 bytes still passes; one more is refused.
    if (value.Data.size() > MaxValueBytes) {
        Engine::Debug::LogError("[RemoteConfigManager] The value of " + key + " is larger than 256 KiB (" +
                                std::to_string(value.Data.size()) + " bytes); ignored");
        return {};
    }
    return value;
}

void RemoteConfigManager::OnEnable() {
    // The defaults are installed before the subscription, so they are in place when Initialize
    // runs.
    Platform::RemoteConfigPlatform::Current()->SetDefaults({{AdvertiseEnabledKey, "false"}, {BannerConfigKey, "{}"}});
    connectedToken_ = AppBackendService::OnConnected.Add(this, [this] { Initialize(); });
}

void RemoteConfigManager::OnDisable() { AppBackendService::OnConnected.Remove(connectedToken_); }

void RemoteConfigManager::Initialize() {
    auto backend = Platform::RemoteConfigPlatform::Current();
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(backend->DefaultCacheExpiration()).count() % 60;
    Engine::Debug::Log("RemoteConfigManager Initialize DefaultCacheExpiration " + std::to_string(seconds));
    // The continuation touches only class-wide state: the manager may be gone when it runs.
    backend->FetchAndActivate([](Platform::FetchStatus status) { OnConfigReceived(status); });
}

void RemoteConfigManager::OnConfigReceived(Platform::FetchStatus /*status*/) {
    // The fetch ended (also when it failed or was cancelled): the activated values stand.
    Engine::Debug::Log("[RemoteConfigManager] OnConfigReceived True");
    _isChanged = true;
    ++fetchesReceived_;
    Report(OnDataUpdatedAsync);
}

void RemoteConfigManager::CheckChanges() {
    // The exchange tests and clears in one step, so of several callers only one reports a given
    // change. Clearing before the report also lets a handler call GetValue without starting the
    // same report again.
    if (_isChanged.exchange(false)) Report(OnDataUpdated);
}

void RemoteConfigManager::Report(const Engine::Event<std::string, Platform::ConfigValue>& event) {
    if (event.Empty()) return;
    // Uses ReadValue, since GetValue would enter CheckChanges from within a report.
    for (const std::string& key : Platform::RemoteConfigPlatform::Current()->Keys()) event.Raise(key, ReadValue(key));
}

}  // namespace Wrappers::RemoteConfig
