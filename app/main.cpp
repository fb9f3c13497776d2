// The game executable. Until the game's scenes exist it boots the engine, steps frames headless and
// prints a one-line summary.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/io/App.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsAutoSave.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    int frames = 300;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--frames" && i + 1 < args.size()) frames = std::stoi(args[++i]);
    }
    Engine::Debug::AddConsoleSink(Engine::LogLevel::Warning);
    if (!Engine::Paths::Configure(args, argv[0])) {
        std::fprintf(stderr, "isles: cannot set up the data folder\n");
        return 2;
    }
    Engine::Runtime runtime;
    Engine::Prefs::OpenDeviceStore();
    Engine::PrefsAutoSave::Install();
    Engine::App::SetRunningAsGame(true);
    runtime.RunFrames(frames, 1.0f / 60.0f);
    runtime.Quit();
    Engine::Prefs::Save();
    std::printf("isles: %lld frames, %.2f s of game time, data in %s\n",
                static_cast<long long>(runtime.Time().frameCount), runtime.Time().time,
                Engine::Paths::PersistentFolder().c_str());
    return 0;
}
