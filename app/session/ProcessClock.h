#pragma once
// When the process started, on the steady clock, so that start-up times include what runs before
// main (the loader binding the libraries, their static registrations).
//
// Read from the kernel's record of the process start, which counts in clock ticks (10 ms on Linux):
// a time measured from it can be up to one tick too long, never too short. Where that record cannot
// be read, the moment of the first call.
#include <chrono>

namespace AppHost {

std::chrono::steady_clock::time_point ProcessStart();

}  // namespace AppHost
