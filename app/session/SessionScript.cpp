#include "SessionScript.h"

#include <vector>

#include "SessionVerbs.h"

namespace AppHost {

namespace {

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
        const std::string line = TrimScriptText(raw);
        if (line.empty() || line[0] == '#') continue;
        auto fail = [&](const std::string& message) {
            throw ScriptError(source, number, Escaped(message + " (\"" + line + "\")"));
        };
        SessionStep step;
        step.line = number;
        step.text = line;
        auto [command, rest] = SplitScriptWord(line);
        const SessionVerb* verb = FindSessionVerb(command);
        if (!verb) {
            std::string known;
            for (const SessionVerb& row : SessionVerbs())
                if (FindSessionVerb(row.word) == &row) known += (known.empty() ? "" : ", ") + std::string(row.word);
            fail("unknown action \"" + command + "\"; known: " + known);
        }
        // A word may have several rows: the first that reads the line plays it; else the first's error.
        std::string error = verb->error;
        const SessionVerb* played = nullptr;
        for (const SessionVerb& row : SessionVerbs()) {
            if (command != row.word) continue;
            std::string rowError = row.error;
            SessionStep tried = step;
            if (row.parse(rest, tried, rowError)) {
                played = &row;
                step = std::move(tried);
                break;
            }
            if (&row == verb) error = rowError;
        }
        if (!played) fail(error);
        step.verb = played;
        script.steps.push_back(std::move(step));
    }
    return script;
}

}  // namespace AppHost
