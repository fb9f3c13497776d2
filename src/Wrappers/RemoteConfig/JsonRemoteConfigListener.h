#pragma once
// Listens to one key whose value is a JSON document of the registered record T. A value that does not
// read as a T raises nothing and keeps the last good one.
#include <mutex>
#include <optional>

#include "Wrappers/RemoteConfig/RemoteConfigListener.h"
#include "engine/serialization/JsonUtility.h"

namespace Wrappers::RemoteConfig {

template <class T>
class JsonRemoteConfigListener : public RemoteConfigListener {
public:
    explicit JsonRemoteConfigListener(std::string key) : RemoteConfigListener(std::move(key)) { Listen(); }
    ~JsonRemoteConfigListener() override { StopListening(); }

    // A copy: written on the fetch's worker, read on the main thread.
    std::optional<T> Data() const {
        std::lock_guard lock(mutex_);
        return data_;
    }
    // Raised on the thread that delivered the value.
    Engine::Event<T> OnDataReceived;

    static std::optional<T> Parse(const std::string& text) {
        auto result = Engine::JsonUtility::FromJson<T>(text);
        if (!result.Ok()) return std::nullopt;
        return result.TakeValue();
    }

protected:
    void ProcessData(const Platform::ConfigValue& value) override {
        auto data = Parse(value.StringValue());
        if (!data) return;
        {
            std::lock_guard lock(mutex_);
            data_ = *data;
        }
        OnDataReceived.Raise(*data);
    }

private:
    mutable std::mutex mutex_;
    std::optional<T> data_;
};

}  // namespace Wrappers::RemoteConfig
