/*
 * Serves two points on the steady clock: one passed straight on from the engine, the other kept in
 * a function-local optional that the first MarkMain or MainStart call fills.
 */
#include "ProcessClock.h"

#include <optional>

#include "engine/core/ProcessStart.h"

namespace AppHost {
namespace {

std::optional<std::chrono::steady_clock::time_point>& Main() {
    static std::optional<std::chrono::steady_clock::time_point> main;
    return main;
}

}  // namespace

std::chrono::steady_clock::time_point ProcessStart() { return Engine::FirstInitialiser(); }

void MarkMain() {
    if (!Main()) Main() = std::chrono::steady_clock::now();
}

std::chrono::steady_clock::time_point MainStart() {
    MarkMain();
    return *Main();
}

}  // namespace AppHost
