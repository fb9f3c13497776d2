/*
 * Turns the command line into an Options value in a single pass over the arguments. ParseOptions
 * matches each name, fetches its value from the same argument or the next one, and has it checked
 * before storing it; the small parsers above it answer nullopt for bad input, and the branch that
 * called them words the message. The first bad argument ends the pass with a non-empty error. The
 * texts in UsageText are written by hand, so an option, limit or default changed in the parser or
 * in Options has to be changed there too.
 */
#include "Options.h"

#include "platform/Chat/ChatClient.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/device/DeviceProfile.h"
#include "engine/text/Invariant.h"

namespace AppHost {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which a plain char above 0x7f can be.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Seconds of at least one frame.
std::optional<double> ParseSeconds(const std::string& text) {
    // The finite test is needed beside the comparison: NaN compares false with everything and
    // would pass the lower bound, and infinity would give a limit that is never reached. With a
    // frame of 1/60 s, "0.01" is refused and "0.02" is accepted.
    const auto value = Engine::Invariant::ParseDouble(text);
    if (!value || !std::isfinite(*value) || *value < FrameDelta) return std::nullopt;
    return value;
}

// "25h", "-48h", "90m", "30s", "2d": at most 100 years either way.
std::optional<double> ParseOffset(const std::string& text) {
    // The shortest offset is one digit and its unit, so "h" or an empty text stops here, before
    // back() is called on it.
    if (text.size() < 2) return std::nullopt;
    const char unit = text.back();
    // A scale of 0 marks an unknown unit. Units are lower case only, and a text without one, such
    // as "90", fails because its last digit is taken for the unit.
    const double scale = unit == 's' ? 1.0 : unit == 'm' ? 60.0 : unit == 'h' ? 3600.0 : unit == 'd' ? 86400.0 : 0.0;
    const auto value = Engine::Invariant::ParseDouble(text.substr(0, text.size() - 1));
    // The value is tested before it is dereferenced, and the bound applies to the scaled seconds,
    // whatever the unit. 100 years of 365 days are 3153600000 s, so "36500d" still passes and
    // "36501d" does not.
    if (scale == 0.0 || !value || !std::isfinite(*value) || std::abs(*value * scale) > 100.0 * 365.0 * 86400.0)
        return std::nullopt;
    // The sign survives the scaling: "90m" gives 5400 and "-48h" gives -172800.
    return *value * scale;
}

// Levels are the one kind of value matched without regard to case, so "Warning" and "WARNING" both
// work.
std::optional<Engine::LogLevel> ParseLevel(const std::string& text) {
    const std::string name = Lower(text);
    if (name == "info") return Engine::LogLevel::Info;
    if (name == "warning") return Engine::LogLevel::Warning;
    if (name == "error") return Engine::LogLevel::Error;
    if (name == "exception") return Engine::LogLevel::Exception;
    return std::nullopt;
}

}  // namespace

// The field names for --device come from DeviceProfile itself, so that list follows the profile
// without an edit here.
std::string UsageText() {
    return "usage: isles [options]\n"
           "  --data-dir DIR       the persistent data folder (save slots, preferences)\n"
           "  --content-dir DIR    the packaged content (default: assets beside the executable)\n"
           "  --script FILE        a session script, one player action a line (default: the default session)\n"
           "  --seed N             seed of the game's random numbers\n"
           "  --log-level LEVEL    info, warning (default), error or exception\n"
           "  --time-limit SECONDS game time after which the session stops (default 1800)\n"
           "  --realtime           pace frames to the wall clock (default: as fast as the machine allows)\n"
           "  --developer          load the developer panels (\"AdminScene\") over the game scene\n"
           "  --reference-scene    build the reference scene (docs/frame-budget.md) into the game scene\n"
           "  --device NAME=VALUE  one field of the device the game sees, e.g. memory=1024, graphics-type=OpenGLES2\n"
           "                       (" +
           std::string(Engine::DeviceProfile::SettingNames()) +
           ")\n"
           "  --screen WxH         the screen the game sees and captures, each 16..8192 (default 1920x1080)\n"
           "  --account NAME       the platform sign-in answers every sign-in as player NAME (1..64 printable\n"
           "                       characters) a second after it is asked (default: every sign-in fails)\n"
           "  --cloud-dir DIR      the folder of the cloud copies of the save slots (default: the data folder's\n"
           "                       path followed by \"-cloud\", beside it)\n"
           "  --ads MODE           dummy (default: no ads SDK, every ad is granted) or sdk:completed, sdk:skipped,\n"
           "                       sdk:failed, sdk:never (the ads SDK, whose shows last 2 s and end so)\n"
           "  --chat-server ADDR   the chat server at 127.0.0.1:PORT (loopback addresses only; default: one started\n"
           "                       in this process)\n"
           "  --store-answer HOW   how the store answers each purchase: complete (default), UserCancelled,\n"
           "                       PaymentDeclined or hold (never answered)\n"
           "  --clock-offset D     start the simulated device clock D after the real time (\"25h\", \"90m\", "
           "\"-48h\";\n"
           "                       s, m, h or d); refused with --realtime\n"
           "  --help               this text\n";
}

// A repeated option overwrites the earlier value, except --device, which collects. After an error
// the options hold whatever was read up to that point, so a caller looks at error before using
// them. --help does not end the pass: a bad argument after it still sets an error.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only names that begin with "--" are split, and at the first '=' only, so
        // "--device=memory=1024" becomes the name "--device" with the value "memory=1024".
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Fetches the option's value, and may be called once per option because it moves i past
        // the argument it consumes. It returns false only when the arguments have run out;
        // "--script=" succeeds with an empty text, so branches that can't use one test for it. The
        // next argument is taken whatever it looks like: "--seed --realtime" tries "--realtime" as
        // the seed and fails.
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string text;
        if (name == "--help" || name == "-h") {
            o.help = true;
        } else if (name == "--realtime") {
            o.realtime = true;
        } else if (name == "--developer") {
            o.developer = true;
        } else if (name == "--reference-scene") {
            o.referenceScene = true;
        } else if (name == "--data-dir" || name == "--content-dir" || name == "--script" || name == "--cloud-dir") {
            // An empty path is refused because empty means "use the default" in Options, and
            // "--script=" would otherwise quietly play the default session.
            if (!value(text) || text.empty()) {
                parsed.error = name + " needs a path";
                return parsed;
            }
            (name == "--data-dir"      ? o.dataDir
             : name == "--content-dir" ? o.contentDir
             : name == "--cloud-dir"   ? o.cloudDir
                                       : o.scriptFile) = text;
        } else if (name == "--account") {
            // The length is counted in bytes. The cast in the test keeps UTF-8 names possible:
            // where char is signed, bytes from 0x80 up are negative and would fail the comparison
            // with 0x20.
            const bool printable =
                value(text) && !text.empty() && text.size() <= 64 && std::all_of(text.begin(), text.end(), [](char c) {
                    return static_cast<unsigned char>(c) >= 0x20 && c != 0x7f;
                });
            if (!printable) {
                parsed.error = "--account needs a player name of 1 to 64 printable characters";
                return parsed;
            }
            o.account = text;
        } else if (name == "--chat-server") {
            // The parsed address serves only as a check; the option keeps the text.
            if (!value(text) || !Platform::Chat::ChatAddress::Parse(text)) {
                parsed.error = "--chat-server needs a loopback address with a port, like 127.0.0.1:40123";
                return parsed;
            }
            o.chatServer = text;
        } else if (name == "--ads") {
            static const char* const modes[] = {"dummy", "sdk:completed", "sdk:skipped", "sdk:failed", "sdk:never"};
            // The comparison works on contents because text is a std::string; two const char
            // pointers would be compared by address. Case counts, so "Dummy" is refused.
            if (!value(text) || std::find(std::begin(modes), std::end(modes), text) == std::end(modes)) {
                parsed.error = "--ads needs dummy, sdk:completed, sdk:skipped, sdk:failed or sdk:never";
                return parsed;
            }
            o.ads = text;
        } else if (name == "--seed") {
            // Stays empty for a missing value as well as for a malformed one, so the single test
            // below covers both.
            std::optional<std::int64_t> seed;
            if (value(text)) seed = Engine::Invariant::ParseInt64(text);
            if (!seed) {
                parsed.error = "--seed needs a whole number";
                return parsed;
            }
            o.seed = seed;
        } else if (name == "--log-level") {
            std::optional<Engine::LogLevel> level;
            if (value(text)) level = ParseLevel(text);
            if (!level) {
                parsed.error = "--log-level needs info, warning, error or exception";
                return parsed;
            }
            o.logLevel = *level;
        } else if (name == "--device") {
            if (!value(text)) {
                parsed.error = "--device needs NAME=VALUE";
                return parsed;
            }
            // A scratch profile tries the setting so that a bad one is reported now. It is new for
            // each option, so a setting is judged alone, and the text is kept in the order given.
            Engine::DeviceProfile check;
            if (std::string why = check.Set(text); !why.empty()) {
                parsed.error = "--device: " + why;
                return parsed;
            }
            o.device.push_back(text);
        } else if (name == "--screen") {
            std::optional<std::int64_t> w, h;
            // "960x540" splits at index 3 into 960 and 540. Without a lower-case 'x' both numbers
            // stay empty and the check below refuses the value.
            if (value(text))
                if (const auto x = text.find('x'); x != std::string::npos) {
                    w = Engine::Invariant::ParseInt64(text.substr(0, x));
                    h = Engine::Invariant::ParseInt64(text.substr(x + 1));
                }
            // The range is checked while the numbers still have 64 bits, so the casts to int below
            // can't lose anything.
            if (!w || !h || *w < 16 || *h < 16 || *w > 8192 || *h > 8192) {
                parsed.error = "--screen needs WIDTHxHEIGHT, each 16 to 8192, like 960x540";
                return parsed;
            }
            o.screenWidth = static_cast<int>(*w);
            o.screenHeight = static_cast<int>(*h);
        } else if (name == "--time-limit") {
            std::optional<double> seconds;
            if (value(text)) seconds = ParseSeconds(text);
            if (!seconds) {
                parsed.error = "--time-limit needs a number of seconds, at least one frame (" +
                               Engine::Invariant::FormatFixed(FrameDelta, 3) + ")";
                return parsed;
            }
            o.timeLimitSeconds = *seconds;
        } else if (name == "--store-answer") {
            static const char* const answers[] = {"complete", "UserCancelled", "PaymentDeclined", "hold"};
            if (!value(text) || std::find(std::begin(answers), std::end(answers), text) == std::end(answers)) {
                parsed.error = "--store-answer needs complete, UserCancelled, PaymentDeclined or hold";
                return parsed;
            }
            o.storeAnswer = text;
        } else if (name == "--clock-offset") {
            std::optional<double> seconds;
            if (value(text)) seconds = ParseOffset(text);
            if (!seconds) {
                parsed.error = "--clock-offset needs a signed duration with s, m, h or d, like 25h or -48h";
                return parsed;
            }
            o.clockOffsetSeconds = *seconds;
        } else {
            // Quotes the whole argument, since name has already lost any "=value" part.
            parsed.error = "unknown option " + args[i];
            return parsed;
        }
    }
    // Checked after the loop so that the order of the two options does not matter. An offset of
    // zero, such as "0h", equals no offset and is accepted with --realtime.
    if (o.realtime && o.clockOffsetSeconds != 0.0)
        parsed.error = "--clock-offset needs the simulated clock; it is refused with --realtime";
    return parsed;
}

}  // namespace AppHost
