/*
 * Parses each delivered value outside the lock, stores a good one under it and then raises the
 * event.
 */
#include "Wrappers/RemoteConfig/ChatConfigReceiver.h"

#include "engine/log/Debug.h"
#include "engine/serialization/JsonUtility.h"

namespace Wrappers::RemoteConfig {

std::optional<ChatConfig> ChatConfig::Parse(const std::string& text) {
    auto result = Engine::JsonUtility::FromJson<ChatConfig>(text);
    if (!result.Ok()) return std::nullopt;
    return result.TakeValue();
}

// Listen may call ProcessData before the constructor returns, ahead of any subscriber to
// OnConfigReceived; Config() still gives that first value.
ChatConfigReceiver::ChatConfigReceiver(std::string key) : RemoteConfigListener(std::move(key)) { Listen(); }

ChatConfigReceiver::~ChatConfigReceiver() { StopListening(); }

std::optional<ChatConfig> ChatConfigReceiver::Config() const {
    std::lock_guard lock(mutex_);
    return _config;
}

void ChatConfigReceiver::ProcessData(const Platform::ConfigValue& value) {
    auto config = ChatConfig::Parse(value.StringValue());
    if (!config) {
        Engine::Debug::LogWarning("[ChatConfigReceiver] The value of " + Key() + " is no chat configuration");
        return;
    }
    {
        std::lock_guard lock(mutex_);
        _config = *config;
    }
    // Raised after the lock is released, so a handler can call Config() without deadlocking on the
    // non-recursive mutex.
    OnConfigReceived.Raise(*config);
}

}  // namespace Wrappers::RemoteConfig
