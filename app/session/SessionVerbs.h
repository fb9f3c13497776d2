#pragma once
// The verbs of the session script, one row each: the word that starts a line, the function that
// reads the rest of the line into a step, the error text shown when it refuses, and the runner's
// method that plays the step. The grammar is listed at the top of SessionScript.h.
//
// Adding a verb: a row in SessionVerbs() (SessionVerbs.cpp) with its parse function, a line in the
// grammar, and one SessionRunner method that plays it; when the verb works the game's controllers,
// that method calls one entry of its own in PlayActions.h rather than reaching into them itself.
#include <string>
#include <utility>
#include <vector>

namespace AppHost {

struct SessionStep;
class SessionRunner;

struct SessionVerb {
    const char* word;
    // Fills `step` (its kind and arguments) from the rest of the line, trimmed. False refuses the
    // line; `error` holds the row's text and may be replaced by a narrower one.
    bool (*parse)(const std::string& rest, SessionStep& step, std::string& error);
    const char* error;
    void (SessionRunner::*play)(const SessionStep& step);
};

// In the order the unknown-verb error lists them.
const std::vector<SessionVerb>& SessionVerbs();
// The row of `word`, or none.
const SessionVerb* FindSessionVerb(const std::string& word);

// The text without leading and trailing blanks.
std::string TrimScriptText(const std::string& text);
// The first word and the rest, trimmed.
std::pair<std::string, std::string> SplitScriptWord(const std::string& text);

}  // namespace AppHost
