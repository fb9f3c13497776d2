#pragma once
// Listens to the chat's configuration key. A value that does not read as a ChatConfig raises nothing
// and keeps the last good one.
#include <optional>

#include "Wrappers/RemoteConfig/ChatConfig.h"
#include "Wrappers/RemoteConfig/RemoteConfigListener.h"

namespace Wrappers::RemoteConfig {

class ChatConfigReceiver : public RemoteConfigListener {
public:
    static constexpr const char* DefaultKey = "photon_chat_config_2";

    explicit ChatConfigReceiver(std::string key);
    ~ChatConfigReceiver() override;

    // A copy: written on the fetch's worker, read on the main thread.
    std::optional<ChatConfig> Config() const;
    // Raised on the thread that delivered the value.
    Engine::Event<ChatConfig> OnConfigReceived;

protected:
    void ProcessData(const Platform::ConfigValue& value) override;

private:
    mutable std::mutex mutex_;
    std::optional<ChatConfig> _config;
};

}  // namespace Wrappers::RemoteConfig
