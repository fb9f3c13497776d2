#pragma once
// The game as a program: boots the engine over the data and content folders, loads "FirstScene",
// plays a session script (the default one unless --script names another) and prints a summary.
#include <iosfwd>
#include <string>
#include <vector>

#include "Options.h"

namespace AppHost {

// The whole run; the result is the process's exit code.
int Main(const std::vector<std::string>& args, const std::string& executablePath, std::ostream& out, std::ostream& err);

}  // namespace AppHost
