// The game executable. Until the game's scenes exist it boots the engine, steps frames headless and
// prints a one-line summary.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"

int main(int argc, char** argv) {
    int frames = 300;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::stoi(argv[++i]);
    }
    Engine::Debug::AddConsoleSink(Engine::LogLevel::Warning);
    Engine::Runtime runtime;
    runtime.RunFrames(frames, 1.0f / 60.0f);
    std::printf("isles: %lld frames, %.2f s of game time\n", static_cast<long long>(runtime.Time().frameCount),
                runtime.Time().time);
    return 0;
}
