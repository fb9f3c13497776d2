/*
 * Delivers log messages to registered listeners. The Log functions and Assert go through Write,
 * which drops messages below the filter, copies the listener list under the mutex and calls the
 * listeners in order of registration on the logging thread. With no listener registered a message
 * goes nowhere, so visible output needs a sink such as AddConsoleSink.
 */
#include "engine/log/Debug.h"

#include <atomic>
#include <cstdio>
#include <typeinfo>

namespace Engine {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, Debug::Listener>> listeners;
    std::uint64_t next = 1;
    // Atomic, so Write can reject a message without taking the mutex.
    std::atomic<int> filter{0};
};
LogState& State() {
    static LogState s;
    return s;
}
// Counts the nested Write calls of this thread alone, so threads do not use up each other's limit.
thread_local int t_depth = 0;
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
        case LogLevel::Assert: return "assert";
    }
    // Reached only for a value outside the enumerators, such as one made by a cast.
    return "?";
}

void Debug::Write(LogLevel level, const std::string& text, const Object* context, const std::string& stack) {
    auto& s = State();
    if (static_cast<int>(level) < s.filter.load()) return;
    // Depths 0 to 4 pass, so a listener that logs on each message gets five levels deep before the
    // next one is dropped.
    if (t_depth > 4) return;  // a listener that logs about logging must not recurse forever
    LogMessage msg{level, text, stack, context};
    // Listeners run from this copy with the mutex released, so they can log, add or remove
    // listeners without deadlock. One removed meanwhile may still receive this message.
    std::vector<Listener> copy;
    {
        std::lock_guard lock(s.mutex);
        copy.reserve(s.listeners.size());
        for (auto& [token, l] : s.listeners) copy.push_back(l);
    }
    ++t_depth;
    for (auto& l : copy) {
        try {
            l(msg);
        } catch (...) {
            // a failing listener never breaks the caller's log line
        }
    }
    --t_depth;
}

void Debug::Log(const std::string& text, const Object* context) { Write(LogLevel::Info, text, context); }
void Debug::LogWarning(const std::string& text, const Object* context) { Write(LogLevel::Warning, text, context); }
void Debug::LogError(const std::string& text, const Object* context) { Write(LogLevel::Error, text, context); }
void Debug::LogException(const std::exception& e, const Object* context) {
    // typeid on the reference gives the thrown object's dynamic type, not std::exception; the form
    // of the name depends on the compiler.
    Write(LogLevel::Exception, e.what(), context, typeid(e).name());
}
void Debug::LogException(const std::string& what, const std::string& type, const Object* context) {
    Write(LogLevel::Exception, what, context, type);
}
void Debug::Assert(bool condition, const std::string& text, const Object* context) {
    if (!condition) Write(LogLevel::Assert, text, context);
}

void Debug::SetFilter(LogLevel minimum) { State().filter = static_cast<int>(minimum); }
LogLevel Debug::Filter() { return static_cast<LogLevel>(State().filter.load()); }

std::uint64_t Debug::AddListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Tokens count up from 1 and are not reused, so a stale token cannot remove a later listener.
    auto token = s.next++;
    s.listeners.emplace_back(token, std::move(listener));
    return token;
}

void Debug::RemoveListener(std::uint64_t token) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [&](auto& p) { return p.first == token; });
}

std::uint64_t Debug::AddConsoleSink(LogLevel minimum) {
    return AddListener([minimum](const LogMessage& m) {
        // This minimum applies on top of the global filter, so the stricter of the two decides.
        if (m.level < minimum) return;
        std::fprintf(stderr, "[%s] %s\n", LogLevelName(m.level), m.text.c_str());
    });
}

}  // namespace Engine
