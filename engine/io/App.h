#pragma once
// Facts about the running application and the requests it makes of the runtime.
#include <string>

namespace Engine {

class App {
public:
    // The version text (dotted integers). Default "0.1.0".
    static std::string Version();
    static void SetVersion(const std::string& version);

    // True when running as the game (the app sets it); false in tests and tools unless they set it.
    static bool IsRunningAsGame();
    static void SetRunningAsGame(bool value);

    // The frame rate the game asks for; -1 (the default) leaves it to the platform. A request only:
    // the headless frame loop does not pace to it.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Asks the current runtime to quit: its quit hooks run once and QuitRequested() turns true.
    static void Quit();
    static bool QuitRequested();

    // Focus and pause changes from the host, passed to the current runtime's components.
    static void SetFocus(bool focused);
    static void SetPause(bool paused);

    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace Engine
