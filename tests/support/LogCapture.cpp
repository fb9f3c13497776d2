/*
 * Listens to the engine's log and keeps a copy of each message in order of arrival. The listener
 * and the queries share one mutex, so messages may come in from other threads while a test reads.
 */
#include "support/LogCapture.h"

namespace Testing {

LogCapture::LogCapture() {
    token_ = Engine::Debug::AddListener([this](const Engine::LogMessage& m) {
        std::lock_guard lock(mutex_);
        messages_.push_back(m);
        messages_.back().context = nullptr;  // the context may not outlive the message
    });
}

// The listener uses the mutex and the list, so it is removed before they are destroyed.
LogCapture::~LogCapture() { Engine::Debug::RemoveListener(token_); }

std::vector<Engine::LogMessage> LogCapture::Messages() const {
    std::lock_guard lock(mutex_);
    // A copy made under the lock, which the caller can walk while logging goes on.
    return messages_;
}

std::vector<Engine::LogMessage> LogCapture::At(Engine::LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<Engine::LogMessage> out;
    for (auto& m : messages_)
        if (m.level == level) out.push_back(m);
    return out;
}

// Counts messages, not occurrences: "a" in "banana" adds 1.
int LogCapture::Count(const std::string& text) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& m : messages_)
        if (m.text.find(text) != std::string::npos) ++n;
    return n;
}

// An empty text is found in every message, so the default counts all at the level.
int LogCapture::Count(Engine::LogLevel level, const std::string& text) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& m : messages_)
        if (m.level == level && m.text.find(text) != std::string::npos) ++n;
    return n;
}

int LogCapture::Failures() const {
    std::lock_guard lock(mutex_);
    int n = 0;
    // Relies on the order of the levels: those above Error count too.
    for (auto& m : messages_)
        if (m.level >= Engine::LogLevel::Error) ++n;
    return n;
}

std::string LogCapture::Dump() const {
    std::lock_guard lock(mutex_);
    std::string out;
    for (auto& m : messages_) out += std::string("[") + Engine::LogLevelName(m.level) + "] " + m.text + "\n";
    return out;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    messages_.clear();
}

}  // namespace Testing
