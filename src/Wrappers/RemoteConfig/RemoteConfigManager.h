#pragma once
// Installs the remote configuration's defaults when enabled and, once the service is usable
// (AppBackendService::OnConnected), fetches and activates the remote values and reports every key on
// OnDataUpdatedAsync, on the thread that completed the fetch.
//
// - GetValue first reports pending changes on OnDataUpdated (on the caller's thread, meant for the
//   main thread), then answers the service's value; empty (source Static) while not connected.
// - A value above MaxValueBytes is outside input we refuse: it reads as empty, with an error line.
#include <atomic>
#include <string>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "platform/RemoteConfig/IRemoteConfigBackend.h"

namespace Wrappers::RemoteConfig {

class RemoteConfigManager : public Engine::Component {
public:
    static constexpr std::size_t MaxValueBytes = 256 * 1024;
    static constexpr const char* AdvertiseEnabledKey = "advertise_enabled";
    static constexpr const char* BannerConfigKey = "banner_config";

    static Platform::ConfigValue GetValue(const std::string& key);

    static inline Engine::Event<std::string, Platform::ConfigValue> OnDataUpdatedAsync;
    static inline Engine::Event<std::string, Platform::ConfigValue> OnDataUpdated;
    // Values arrived and were not yet reported on OnDataUpdated.
    static inline std::atomic<bool> _isChanged{false};

    // How many fetches have reported (read from any thread).
    static int FetchesReceived() { return fetchesReceived_.load(); }

    // Starts the fetch.
    void Initialize();

    void OnEnable() override;
    void OnDisable() override;

private:
    static void OnConfigReceived(Platform::FetchStatus status);
    static void CheckChanges();
    // Raises the event with every key the service holds, in its order (when it has subscribers).
    static void Report(const Engine::Event<std::string, Platform::ConfigValue>& event);
    static Platform::ConfigValue ReadValue(const std::string& key);

    Engine::EventToken connectedToken_;
    static inline std::atomic<int> fetchesReceived_{0};
};

}  // namespace Wrappers::RemoteConfig
