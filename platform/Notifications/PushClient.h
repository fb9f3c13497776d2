#pragma once
// A stand-in for the phone's push-message client. Messages arrive as flat "key=value, key=value" texts;
// a fetch hands every pending text to the handler, in arrival order, and then one empty text to mark
// the end of the batch. Tests (or a scripted server) queue the texts.
#include <deque>
#include <functional>
#include <mutex>
#include <string>

namespace Platform {

class PushClient {
public:
    using Handler = std::function<void(const std::string& message)>;

    // May be called from any thread (the platform receives pushes on its own).
    void Receive(std::string message);
    std::size_t PendingCount() const;

    // Hands the pending texts and then the empty end mark to the handler; on the calling thread.
    void Fetch(const Handler& handler);

private:
    mutable std::mutex mutex_;
    std::deque<std::string> pending_;
};

}  // namespace Platform
