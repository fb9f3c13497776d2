#pragma once
// The game's command line.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Debug.h"

namespace AppHost {

// What went wrong, as the process's exit code.
enum class ExitCode : int {
    Ok = 0,
    StepFailed = 1,  // a session step could not be done (nothing to click, a wait that timed out)
    Usage = 2,       // a bad command line or session script
    Setup = 3,       // no data folder or no packaged content
    TimeLimit = 4,   // the game-time limit ran out before the session ended
    Crash = 5,       // an error escaped the frame loop
    SaveFailed = 6,  // a save was not committed (the session otherwise ran through)
};

// The default session, in the packaged content: the script a run without --script plays.
inline constexpr const char* DefaultSessionFile = "Sessions/Default.txt";
// The remote configuration's values, in the packaged content, and the most of it that is read.
inline constexpr const char* RemoteValuesFile = "RemoteConfig/remote.json";
inline constexpr std::size_t RemoteValuesMaxBytes = 1024 * 1024;

// The game time of one frame of the session.
inline constexpr float FrameDelta = 1.0f / 60.0f;

struct Options {
    std::string dataDir;     // empty: ISLES_DATA_DIR, else the default data folder
    std::string contentDir;  // empty: ISLES_CONTENT_DIR, else "assets" beside the executable
    std::string scriptFile;  // empty: the default session
    std::optional<std::int64_t> seed;
    Engine::LogLevel logLevel = Engine::LogLevel::Warning;
    double timeLimitSeconds = 1800.0;  // of game time, at least one frame
    bool realtime = false;
    bool developer = false;       // loads the developer canvas "AdminScene" over the game scene
    bool referenceScene = false;  // builds the reference scene into the game scene once its player stands
    bool help = false;
    std::vector<std::string> device;              // --device NAME=VALUE settings of the device profile, in order
    int screenWidth = 1920, screenHeight = 1080;  // --screen WIDTHxHEIGHT: the screen the game sees
    std::string account;     // --account NAME: the platform sign-in's player (empty: every sign-in fails)
    std::string chatServer;  // --chat-server ADDRESS: a loopback chat server (empty: one in this process)
    std::string cloudDir;    // --cloud-dir DIR: the cloud copies' folder (empty: the data folder + "-cloud")
    // --ads: "dummy" (no ads SDK: every ad is granted), or "sdk:" + how the SDK's shows end
    // ("completed", "skipped", "failed", "never")
    std::string ads = "dummy";
    // --store-answer: how the store stand-in answers each purchase: "complete" (delivered a frame
    // later), "UserCancelled" or "PaymentDeclined" (failed so), "hold" (never answered)
    std::string storeAnswer = "complete";
    // --clock-offset: the simulated device clock starts this many seconds after (or, negative, before)
    // the real time; refused with --realtime
    double clockOffsetSeconds = 0.0;
};

struct ParsedOptions {
    Options options;
    std::string error;  // non-empty: the command line was not understood
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace AppHost
