#include "SessionScript.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputDevice.h"

namespace AppHost {

namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The first word and the rest, trimmed.
std::pair<std::string, std::string> Split(const std::string& text) {
    const auto space = text.find_first_of(" \t");
    if (space == std::string::npos) return {text, {}};
    return {text.substr(0, space), Trim(text.substr(space + 1))};
}

// "2s", "500ms", "2m", "1.5s"; none for anything else or a duration that is not above 0.
std::optional<double> ParseDuration(const std::string& text) {
    double factor = 0;
    std::string number;
    auto ends = [&](const char* unit) {
        const std::string u(unit);
        return text.size() > u.size() && text.compare(text.size() - u.size(), u.size(), u) == 0;
    };
    if (ends("ms")) {
        factor = 0.001, number = text.substr(0, text.size() - 2);
    } else if (ends("s")) {
        factor = 1, number = text.substr(0, text.size() - 1);
    } else if (ends("m")) {
        factor = 60, number = text.substr(0, text.size() - 1);
    } else {
        return std::nullopt;
    }
    double value = 0;
    const char* end = number.data() + number.size();
    auto [ptr, ec] = std::from_chars(number.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value <= 0) return std::nullopt;
    return value * factor;
}

// A finite number; none for anything else.
std::optional<float> ParseNumber(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The lines of the text: a UTF-8 byte-order mark at the start is skipped; "\n", "\r\n" and a lone
// "\r" each end a line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t i = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    std::string line;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            line += c;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

// Control bytes (NUL among them) as \xNN, so an error line shows what the file holds.
std::string Escaped(const std::string& text) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += digits[c >> 4];
            out += digits[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

ScriptError::ScriptError(std::string source, int line, std::string message)
    : line_(line), text_(source + ":" + std::to_string(line) + ": " + message) {}

SessionScript SessionScript::Parse(const std::string& text, const std::string& source) {
    SessionScript script;
    script.source = source;
    int number = 0;
    for (const std::string& raw : Lines(text)) {
        ++number;
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        auto fail = [&](const std::string& message) {
            throw ScriptError(source, number, Escaped(message + " (\"" + line + "\")"));
        };
        SessionStep step;
        step.line = number;
        step.text = line;
        auto [command, rest] = Split(line);
        if (command == "click") {
            if (rest.empty()) fail("click needs the path of a UI object, like Canvas/Menu/Play");
            step.kind = SessionStep::Kind::Click;
            step.argument = rest;
        } else if (command == "choose") {
            auto [what, arg] = Split(rest);
            if (what == "incognito" && arg.empty()) {
                step.kind = SessionStep::Kind::ChooseIncognito;
            } else if (what == "slot") {
                int slot = 0;
                const char* end = arg.data() + arg.size();
                auto [ptr, ec] = std::from_chars(arg.data(), end, slot);
                if (arg.empty() || ec != std::errc() || ptr != end || slot < 1 || slot > 4)
                    fail("choose slot needs a slot number from 1 to 4");
                step.kind = SessionStep::Kind::ChooseSlot;
                step.slot = slot;
            } else {
                fail("choose needs \"incognito\" or \"slot N\"");
            }
        } else if (command == "accept") {
            if (rest != "privacy") fail("accept needs \"privacy\"");
            step.kind = SessionStep::Kind::AcceptPrivacy;
        } else if (command == "wait") {
            auto [first, arg] = Split(rest);
            if (first == "until") {
                auto [what, name] = Split(arg);
                if (what == "player" && name.empty()) {
                    step.kind = SessionStep::Kind::WaitUntilPlayer;
                } else if (what == "crafted" && name.empty()) {
                    step.kind = SessionStep::Kind::WaitUntilCrafted;
                } else {
                    if (what != "scene" || name.empty())
                        fail("wait until needs \"scene NAME\", \"player\" or \"crafted\"");
                    step.kind = SessionStep::Kind::WaitUntilScene;
                    step.argument = name;
                }
            } else {
                auto seconds = rest.empty() ? std::nullopt : ParseDuration(rest);
                if (!seconds) fail("wait needs a duration above 0 like 2s, 500ms or 2m, or \"until scene NAME\"");
                step.kind = SessionStep::Kind::Wait;
                step.seconds = *seconds;
            }
        } else if (command == "move") {
            auto [xText, rest1] = Split(rest);
            auto [yText, durationText] = Split(rest1);
            const auto x = ParseNumber(xText), y = ParseNumber(yText);
            const auto seconds = ParseDuration(durationText);
            if (!x || !y || *x < -1 || *x > 1 || *y < -1 || *y > 1 || !seconds)
                fail("move needs X and Y from -1 to 1 and a duration, like move 0 1 3s");
            step.kind = SessionStep::Kind::Move;
            step.x = *x;
            step.y = *y;
            step.seconds = *seconds;
        } else if (command == "look") {
            auto [xText, yText] = Split(rest);
            const auto x = ParseNumber(xText), y = ParseNumber(yText);
            if (!x || !y) fail("look needs two angles in degrees, like look 90 0");
            step.kind = SessionStep::Kind::Look;
            step.x = *x;
            step.y = *y;
        } else if (command == "press") {
            if (rest.empty() || rest.find_first_of(" \t") != std::string::npos)
                fail("press needs one key name, like Escape");
            if (!Engine::Keyboard::HasKey(Engine::Input::KeyControlName(rest)))
                fail("press needs a key of the keyboard, like Escape, Enter, Space, A or F1");
            step.kind = SessionStep::Kind::Press;
            step.argument = rest;
        } else if (command == "gather" || command == "use" || command == "equip" || command == "dump" ||
                   command == "eat") {
            if (rest.empty() || rest.find_first_of(" \t") != std::string::npos)
                fail(command + (command == "dump" ? " needs one file name" : " needs one name, like Twigs"));
            using Kind = SessionStep::Kind;
            step.kind = command == "gather"  ? Kind::Gather
                        : command == "use"   ? Kind::Use
                        : command == "equip" ? Kind::Equip
                        : command == "eat"   ? Kind::Eat
                                             : Kind::Dump;
            step.argument = rest;
        } else if (command == "craft") {
            auto [item, times] = Split(rest);
            int count = 1;
            if (!times.empty()) {
                const char* end = times.data() + times.size();
                auto [ptr, ec] = std::from_chars(times.data() + 1, end, count);
                if (times[0] != 'x' || ec != std::errc() || ptr != end || count < 1 || count > 10) count = 0;
            }
            if (item.empty() || count == 0)
                fail("craft needs an item name and at most a count x1 to x10, like craft Rope x2");
            step.kind = SessionStep::Kind::Craft;
            step.argument = item;
            step.count = count;
        } else if (command == "build") {
            auto [item, rest1] = Split(rest);
            auto [at, rest2] = Split(rest1);
            auto [xText, rest3] = Split(rest2);
            auto [zText, rest4] = Split(rest3);
            auto [rotate, stepsText] = Split(rest4);
            const auto x = ParseNumber(xText), z = ParseNumber(zText);
            int steps = 0;
            bool good = !item.empty() && at == "at" && x && z;
            if (good && !rotate.empty()) {
                const char* end = stepsText.data() + stepsText.size();
                auto [ptr, ec] = std::from_chars(stepsText.data(), end, steps);
                good = rotate == "rotate" && !stepsText.empty() && ec == std::errc() && ptr == end && steps >= 0 &&
                       steps <= 64;
            }
            if (!good) fail("build needs an item and a point, like build CaneFoundation at 4 -2 rotate 1");
            step.kind = SessionStep::Kind::Build;
            step.argument = item;
            step.x = *x;
            step.y = *z;
            step.count = steps;
        } else if (command == "take") {
            if (rest != "crafted") fail("take needs \"crafted\"");
            step.kind = SessionStep::Kind::TakeCrafted;
        } else if (command == "save" || command == "quit") {
            if (!rest.empty()) fail(command + " takes nothing after it");
            step.kind = command == "save" ? SessionStep::Kind::Save : SessionStep::Kind::Quit;
        } else {
            fail("unknown action \"" + command +
                 "\"; known: click, choose, accept, wait, move, look, press, save, quit, gather, use, craft, take, "
                 "equip, eat, build, dump");
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

}  // namespace AppHost
