#pragma once
// The engine log: levels, an optional context object, a level filter, sinks and a logged-message event.
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

class Object;

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Exception = 3, Assert = 4 };

const char* LogLevelName(LogLevel level);

struct LogMessage {
    LogLevel level;
    std::string text;
    std::string stack;  // stack text where one is known (exceptions: their type)
    const Object* context = nullptr;
};

class Debug {
public:
    using Listener = std::function<void(const LogMessage&)>;

    static void Log(const std::string& text, const Object* context = nullptr);
    static void LogWarning(const std::string& text, const Object* context = nullptr);
    static void LogError(const std::string& text, const Object* context = nullptr);
    static void LogException(const std::exception& e, const Object* context = nullptr);
    // Logs a caught exception of unknown type with a description of where it came from.
    static void LogException(const std::string& what, const std::string& type, const Object* context = nullptr);
    static void Assert(bool condition, const std::string& text = "Assertion failed", const Object* context = nullptr);
    static void Write(LogLevel level, const std::string& text, const Object* context = nullptr,
                      const std::string& stack = {});

    // Messages below the filter are dropped before any listener sees them.
    static void SetFilter(LogLevel minimum);
    static LogLevel Filter();

    // The logged-message event. Listeners may be called from any thread that logs.
    static std::uint64_t AddListener(Listener listener);
    static void RemoveListener(std::uint64_t token);

    // Writes every message to stderr as "[level] text" (the app's console sink).
    static std::uint64_t AddConsoleSink(LogLevel minimum = LogLevel::Info);
};

}  // namespace Engine
