/*
 * Queues texts under a mutex and hands them over in batches.
 */
#include "platform/Notifications/PushClient.h"

#include <utility>

namespace Platform {

void PushClient::Receive(std::string message) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(message));
}

std::size_t PushClient::PendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void PushClient::Fetch(const Handler& handler) {
    if (!handler) return;  // nobody to hand them to: they stay pending
    std::deque<std::string> batch;
    {
        std::lock_guard lock(mutex_);
        // Calling the handler unlocked lets it call Receive; that text waits for the next Fetch.
        batch.swap(pending_);
    }
    // A queued empty text would read as the end mark.
    for (auto& message : batch)
        if (!message.empty()) handler(message);
    handler(std::string());
}

}  // namespace Platform
