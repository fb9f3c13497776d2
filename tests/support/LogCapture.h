#pragma once
// Captures every engine log message for the life of the object; queries by level and text.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/log/Debug.h"

namespace Testing {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Engine::LogMessage> Messages() const;
    std::vector<Engine::LogMessage> At(Engine::LogLevel level) const;
    // Number of messages whose text contains `text` (at `level`, or any level).
    int Count(const std::string& text) const;
    int Count(Engine::LogLevel level, const std::string& text = {}) const;
    bool Has(const std::string& text) const { return Count(text) > 0; }
    bool Has(Engine::LogLevel level, const std::string& text) const { return Count(level, text) > 0; }
    // Errors, exceptions and failed asserts.
    int Failures() const;
    std::string Dump() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Engine::LogMessage> messages_;
    std::uint64_t token_;
};

}  // namespace Testing
