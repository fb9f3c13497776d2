/*
 * Guards a handler with a shared state of mutex and flag, which the event's callback locks before
 * each call.
 */
#include "Wrappers/RemoteConfig/RemoteConfigSubscription.h"

#include "Wrappers/RemoteConfig/RemoteConfigManager.h"

namespace Wrappers::RemoteConfig {

void RemoteConfigSubscription::Start(Handler handler) {
    Stop();
    state_ = std::make_shared<State>();
    std::weak_ptr<State> weak = state_;
    token_ = RemoteConfigManager::OnDataUpdatedAsync.Add(
        [weak, handler = std::move(handler)](const std::string& key, const Platform::ConfigValue& value) {
            auto state = weak.lock();
            if (!state) return;
            std::lock_guard lock(state->mutex);
            // The mutex is recursive, so the handler may call Stop itself; the local shared_ptr
            // keeps the state alive until the call ends.
            if (state->alive) handler(key, value);
        });
}

void RemoteConfigSubscription::Stop() {
    if (!state_) return;
    {
        std::lock_guard lock(state_->mutex);  // waits for a call in progress on another thread
        // Turns away a callback that already holds the state but still waits for the mutex.
        state_->alive = false;
    }
    state_.reset();
    RemoteConfigManager::OnDataUpdatedAsync.Remove(token_);
    token_ = {};
}

}  // namespace Wrappers::RemoteConfig
