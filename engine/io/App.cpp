/*
 * Keeps process-wide application settings and forwards quit, focus and pause requests to the
 * current runtime. The settings live here and do not depend on a runtime. The requests need a
 * current one: without it Quit only warns, QuitRequested is false, and focus and pause changes are
 * dropped.
 */
#include "engine/io/App.h"

#include <atomic>
#include <mutex>

#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"

namespace Engine {

namespace {
constexpr const char* kDefaultVersion = "0.1.0";
// Guards g_version only; the flag and the frame rate are atomics and need no lock.
std::mutex g_mutex;
std::string g_version = kDefaultVersion;
std::atomic<bool> g_game{false};
std::atomic<int> g_targetFrameRate{-1};
}  // namespace

std::string App::Version() {
    std::lock_guard lock(g_mutex);
    return g_version;
}

void App::SetVersion(const std::string& version) {
    std::lock_guard lock(g_mutex);
    g_version = version;
}

bool App::IsRunningAsGame() { return g_game; }
void App::SetRunningAsGame(bool value) { g_game = value; }

int App::TargetFrameRate() { return g_targetFrameRate; }
void App::SetTargetFrameRate(int framesPerSecond) { g_targetFrameRate = framesPerSecond; }

void App::Quit() {
    if (!Runtime::HasCurrent()) {
        Debug::LogWarning("Quit requested with no engine runtime");
        return;
    }
    Runtime::Current().Quit();
}

bool App::QuitRequested() { return Runtime::HasCurrent() && Runtime::Current().QuitRequested(); }

void App::SetFocus(bool focused) {
    if (Runtime::HasCurrent()) Runtime::Current().SetFocus(focused);
}

void App::SetPause(bool paused) {
    if (Runtime::HasCurrent()) Runtime::Current().SetPause(paused);
}

void App::Reset() {
    // SetVersion takes g_mutex itself, so Reset must not hold that lock here.
    SetVersion(kDefaultVersion);
    g_game = false;
    g_targetFrameRate = -1;
}

}  // namespace Engine
