#pragma once
// A handler on RemoteConfigManager::OnDataUpdatedAsync that can be stopped from another thread than the
// one raising it: Stop waits for a call in progress, and after it returns the handler is never called
// again (the subscription holds only a weak handle to its state).
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/events/Event.h"
#include "platform/RemoteConfig/IRemoteConfigBackend.h"

namespace Wrappers::RemoteConfig {

class RemoteConfigSubscription {
public:
    using Handler = std::function<void(const std::string&, const Platform::ConfigValue&)>;

    RemoteConfigSubscription() = default;
    // A copy (a copied component) starts without a handler.
    RemoteConfigSubscription(const RemoteConfigSubscription&) {}
    RemoteConfigSubscription& operator=(const RemoteConfigSubscription&) { return *this; }
    ~RemoteConfigSubscription() { Stop(); }

    // Replaces any earlier handler.
    void Start(Handler handler);
    void Stop();
    bool Active() const { return state_ != nullptr; }

private:
    struct State {
        std::recursive_mutex mutex;
        bool alive = true;
    };
    std::shared_ptr<State> state_;
    Engine::EventToken token_;
};

}  // namespace Wrappers::RemoteConfig
