#pragma once
// The first moment the game's own code ran in this process: a constructor of the engine library (the
// lowest of the game's libraries, so it initialises before the others), placed first among the
// library's static initialisers. A time measured from it counts the static initialisers of every
// library of the game and all that follows; it leaves out what ran before: the loader mapping and
// binding the libraries, and whatever the process ran before it executed the game (a script that
// builds the game and then `exec`s it keeps its process, and so the kernel's start record).
#include <chrono>

namespace Engine {

std::chrono::steady_clock::time_point FirstInitialiser();

}  // namespace Engine
