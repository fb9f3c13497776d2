#include "engine/core/ProcessStart.h"

namespace Engine {
namespace {

// Constant-initialised (no initialiser of its own to order), set by the constructor below.
std::chrono::steady_clock::time_point firstInitialiser{};

// Priority 101, the first a program may use: before every other initialiser of this library.
__attribute__((constructor(101))) void MarkFirstInitialiser() { firstInitialiser = std::chrono::steady_clock::now(); }

}  // namespace

std::chrono::steady_clock::time_point FirstInitialiser() {
    // A program that does not run the constructors (none known) still gets a time: the first call.
    if (firstInitialiser == std::chrono::steady_clock::time_point{}) MarkFirstInitialiser();
    return firstInitialiser;
}

}  // namespace Engine
