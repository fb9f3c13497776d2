/*
 * Puts a replaceable logger interface in front of the engine's static log. Callers holding the
 * interface can write plain, tagged or exception entries, and the implementation passes each one
 * straight to the engine. It keeps no state of its own, so the level filter it exposes is the
 * engine's.
 */
#pragma once
// Loggers over the engine's default log. Nothing in the game creates one.
#include <exception>
#include <string>

#include "engine/log/Debug.h"

namespace Architecture::Common {

class IConsoleLogger {
public:
    // Lets a logger be deleted through an interface pointer.
    virtual ~IConsoleLogger() = default;
    virtual void Log(const std::string& message) = 0;
    virtual void Log(const std::string& tag, const std::string& message) = 0;
    virtual void LogWarning(const std::string& tag, const std::string& message) = 0;
    virtual void LogError(const std::string& tag, const std::string& message) = 0;
    virtual void LogException(const std::exception& exception) = 0;
};

// Base of loggers with one parameterless step.
class AbstractLogger {
public:
    virtual ~AbstractLogger() = default;
    virtual void Log() = 0;
};

// Forwards every call unchanged to the engine's log.
class EngineLogger : public IConsoleLogger {
public:
    void Log(const std::string& message) override { Engine::Debug::Log(message); }
    // The tag becomes a text prefix: tag "Shop" with message "Sold out" is logged as "Shop: Sold
    // out".
    void Log(const std::string& tag, const std::string& message) override { Engine::Debug::Log(tag + ": " + message); }
    void LogWarning(const std::string& tag, const std::string& message) override {
        Engine::Debug::LogWarning(tag + ": " + message);
    }
    void LogError(const std::string& tag, const std::string& message) override {
        Engine::Debug::LogError(tag + ": " + message);
    }
    void LogException(const std::exception& exception) override { Engine::Debug::LogException(exception); }

    // The engine logger's own forms.
    void Log(Engine::LogLevel level, const std::string& message, const Engine::Object* context = nullptr) {
        Engine::Debug::Write(level, message, context);
    }
    // A level equal to the filter passes, since the comparison includes equality.
    bool IsLogTypeAllowed(Engine::LogLevel level) const { return level >= Engine::Debug::Filter(); }
    Engine::LogLevel FilterLogType() const { return Engine::Debug::Filter(); }
    // Changes the filter for the whole engine log, so other loggers and direct Debug calls are
    // affected too.
    void SetFilterLogType(Engine::LogLevel level) { Engine::Debug::SetFilter(level); }
};

}  // namespace Architecture::Common
