// The game executable: see app/session/GameApp.h.
#include <iostream>
#include <string>
#include <vector>

#include "GameApp.h"

// Passes the arguments after the program name, the executable path and the standard streams on.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return AppHost::Main(args, argv[0], std::cout, std::cerr);
}
