#pragma once
// The points the start-up times are measured from, on the steady clock.
//
// ProcessStart(): the first static initialiser of the game's libraries (Engine::FirstInitialiser,
// engine/core/ProcessStart.h). It belongs to the game: a wrapper that sleeps or builds before it
// `exec`s the game adds nothing to the times, nor does the loader mapping the libraries before it.
// MainStart(): when AppHost::Main began (MarkMain); until then the first call. The span between the two
// is the static initialisers' share (the type registrations beside each class).
#include <chrono>

namespace AppHost {

std::chrono::steady_clock::time_point ProcessStart();
void MarkMain();
std::chrono::steady_clock::time_point MainStart();

}  // namespace AppHost
