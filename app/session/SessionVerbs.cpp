/*
 * Turns the text after a script verb into a SessionStep and ties each verb word to the
 * SessionRunner method that carries it out. SessionVerbs holds the table: a row has the word, a
 * parse function, a usage message and a runner method, and FindSessionVerb looks a row up by its
 * word. A parse function gets the rest of the line, fills the step's kind and the fields that kind
 * uses, and returns whether the text fits. Several write to the step before they have finished
 * checking, so a step is meaningful only after a true result. Nothing is run here, and the table
 * is the only state that lasts between calls.
 */
#include "SessionVerbs.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "QuestSceneContent.h"
#include "SessionRunner.h"
#include "SessionScript.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevice.h"

namespace AppHost {

namespace {

using Kind = SessionStep::Kind;

// "2s", "500ms", "2m", "1.5s", "8h", "2d"; none for anything else or a duration that is not above 0.
std::optional<double> ParseDuration(const std::string& text) {
    // The unit is matched as a suffix and what stands before it must be a number in full, so
    // "1.5s" gives 1.5, "2m" gives 120 and "500ms" gives 0.5. The result is in seconds.
    double factor = 0;
    std::string number;
    auto ends = [&](const char* unit) {
        const std::string u(unit);
        // The text must be longer than the unit, so a bare "s" or "ms" matches no unit and the
        // number cut off below is never empty.
        return text.size() > u.size() && text.compare(text.size() - u.size(), u.size(), u) == 0;
    };
    // "ms" has to be tested before "s", because "500ms" also ends in "s"; taken that way it would
    // leave "500m", which is not a number, and the duration would be refused.
    if (ends("ms")) {
        factor = 0.001, number = text.substr(0, text.size() - 2);
    } else if (ends("s")) {
        factor = 1, number = text.substr(0, text.size() - 1);
    } else if (ends("m")) {
        factor = 60, number = text.substr(0, text.size() - 1);
    } else if (ends("h")) {
        factor = 3600, number = text.substr(0, text.size() - 1);
    } else if (ends("d")) {
        factor = 86400, number = text.substr(0, text.size() - 1);
    } else {
        return std::nullopt;
    }
    double value = 0;
    const char* end = number.data() + number.size();
    auto [ptr, ec] = std::from_chars(number.data(), end, value);
    // from_chars stops at the first character it can't use and still reports success, so the ptr
    // check is what refuses "2x" or "2 " before the unit. It also reads "inf" and "nan", which
    // isfinite turns away.
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value <= 0) return std::nullopt;
    return value * factor;
}

// A finite number; none for anything else.
std::optional<float> ParseNumber(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "4a" fails instead of giving 4. A leading "+" or blank
    // fails too, since from_chars accepts neither.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A whole number, all of the text; none for anything else.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A number too large for int comes back as an error code and so gives none, not a wrapped
    // value. Negative numbers pass, so a caller that needs a range has to check it, as the slot
    // and count parsers do.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Takes the whole rest of the line as the path, so names with blanks in them work without quoting.
bool ParseClick(const std::string& rest, SessionStep& step, std::string&) {
    if (rest.empty()) return false;
    step.kind = Kind::Click;
    step.argument = rest;
    return true;
}

// "incognito" and "sign-in" must stand alone; with another word after them they fall through to
// the slot test and fail there. The error text is filled only for a bad slot number and is left
// untouched for a wrong first word.
bool ParseChoose(const std::string& rest, SessionStep& step, std::string& error) {
    auto [what, arg] = SplitScriptWord(rest);
    if (what == "incognito" && arg.empty()) {
        step.kind = Kind::ChooseIncognito;
        return true;
    }
    if (what == "sign-in" && arg.empty()) {
        step.kind = Kind::ChooseSignIn;
        return true;
    }
    if (what != "slot") return false;
    const auto slot = ParseInt(arg);
    if (!slot || *slot < 1 || *slot > 4) {
        error = "choose slot needs a slot number from 1 to 4";
        return false;
    }
    step.kind = Kind::ChooseSlot;
    step.slot = *slot;
    return true;
}

// The kind is written before the text is checked, so the return value alone tells whether the step
// may be used.
bool ParseAccept(const std::string& rest, SessionStep& step, std::string&) {
    step.kind = Kind::AcceptPrivacy;
    return rest == "privacy";
}

// Handles two forms: "until" followed by a condition, and a plain duration. Each condition gets a
// kind of its own, and its name or state goes into argument, so the runner need not look at the
// script text again.
bool ParseWait(const std::string& rest, SessionStep& step, std::string& error) {
    auto [first, arg] = SplitScriptWord(rest);
    if (first == "until") {
        auto [what, name] = SplitScriptWord(arg);
        if (what == "player" && name.empty()) {
            step.kind = Kind::WaitUntilPlayer;
        } else if (what == "crafted" && name.empty()) {
            // Conditions that take no name insist on an empty one. With extra words, as in "until
            // player now", no branch fits and the last one reports the error.
            step.kind = Kind::WaitUntilCrafted;
        } else if (what == "island" && !name.empty() && name.find_first_of(" \t") == std::string::npos) {
            // The remainder is trimmed but can still hold several words, so the blank test is what
            // limits an island to one word.
            step.kind = Kind::WaitUntilIsland;
            step.argument = name;
        } else if (what == "arrived" && name.empty()) {
            step.kind = Kind::WaitUntilArrived;
        } else if (what == "rolled" && name.empty()) {
            step.kind = Kind::WaitUntilRolled;
        } else if (what == "islands" && name == "loaded") {
            step.kind = Kind::WaitUntilIslandsLoaded;
        } else if (what == "hint" && !name.empty() && name.find_first_of(" \t") == std::string::npos) {
            step.kind = Kind::WaitUntilHint;
            step.argument = name;
        } else if (what == "chat" && !name.empty()) {
            step.kind = Kind::WaitUntilChat;
            step.argument = name;
        } else if (what == "quest") {
            auto [idText, state] = SplitScriptWord(name);
            const auto id = ParseInt(idText);
            // The state is looked up while parsing, so a misspelt state fails here rather than
            // leaving a wait that names an unknown state. For "quest 1 Complete" the id 1 goes
            // into count and "Complete" into argument.
            if (!id || !Content::Scenes::QuestSceneContent::StateNamed(state)) {
                error = "wait until quest needs a quest id and a state, like wait until quest 1 Complete";
                return false;
            }
            step.kind = Kind::WaitUntilQuest;
            step.count = *id;
            step.argument = state;
        } else {
            // This branch is both the scene condition and the catch-all for whatever matched
            // nothing above. A new condition needs its own branch before it, and a mention in the
            // message below.
            if (what != "scene" || name.empty()) {
                error =
                    "wait until needs \"scene NAME\", \"player\", \"crafted\", \"island NAME\", \"islands loaded\", "
                    "\"hint NAME\", \"quest ID STATE\", \"chat TEXT\", \"arrived\" or \"rolled\"";
                return false;
            }
            step.kind = Kind::WaitUntilScene;
            // Unlike an island or a hint, a scene name may hold blanks.
            step.argument = name;
        }
        return true;
    }
    // The whole rest must be one duration, so "2s 3s" fails: the text before the final unit is
    // then "2s 3", which is not a number.
    const auto seconds = rest.empty() ? std::nullopt : ParseDuration(rest);
    if (!seconds) return false;
    step.kind = Kind::Wait;
    step.seconds = *seconds;
    return true;
}

// Words are peeled off from the left and the last piece is whatever remains, so extra text makes
// the duration unreadable and the line fails. "0 1 3s" gives x 0, y 1 and 3 seconds.
bool ParseMove(const std::string& rest, SessionStep& step, std::string&) {
    auto [xText, rest1] = SplitScriptWord(rest);
    auto [yText, durationText] = SplitScriptWord(rest1);
    const auto x = ParseNumber(xText), y = ParseNumber(yText);
    const auto seconds = ParseDuration(durationText);
    // The optionals are tested before they are dereferenced, so this order must stay. Both ends of
    // the range, -1 and 1, are allowed.
    if (!x || !y || *x < -1 || *x > 1 || *y < -1 || *y > 1 || !seconds) return false;
    step.kind = Kind::Move;
    step.x = *x;
    step.y = *y;
    step.seconds = *seconds;
    return true;
}

// Takes two finite numbers with no range limit, so negative angles and angles past a full turn are
// accepted.
bool ParseLook(const std::string& rest, SessionStep& step, std::string&) {
    auto [xText, yText] = SplitScriptWord(rest);
    const auto x = ParseNumber(xText), y = ParseNumber(yText);
    if (!x || !y) return false;
    step.kind = Kind::Look;
    step.x = *x;
    step.y = *y;
    return true;
}

// The shared test for names that must be a single word: an empty text fails, and so does one with
// a blank or tab inside.
bool OneWord(const std::string& rest) { return !rest.empty() && rest.find_first_of(" \t") == std::string::npos; }

// The key is checked against the keyboard's known controls while parsing, so an unknown name is
// refused before anything is pressed. The step keeps the name as the script spelled it, not the
// control name derived for the check.
bool ParsePress(const std::string& rest, SessionStep& step, std::string& error) {
    if (!OneWord(rest)) return false;
    if (!Engine::Keyboard::HasKey(Engine::Input::KeyControlName(rest))) {
        error = "press needs a key of the keyboard, like Escape, Enter, Space, A or F1";
        return false;
    }
    step.kind = Kind::Press;
    step.argument = rest;
    return true;
}

// A verb of nothing but itself.
template <Kind K>
bool ParseBare(const std::string& rest, SessionStep& step, std::string&) {
    // The kind is a template argument because the table stores plain function pointers; one body
    // can then serve several rows without being told at run time which verb it is parsing.
    step.kind = K;
    return rest.empty();
}

// "restore cloud", "skip cloud".
template <Kind K>
bool ParseCloud(const std::string& rest, SessionStep& step, std::string&) {
    // The text must be exactly "cloud". Both cloud verbs share one runner method in the table, so
    // the kind set here is what tells them apart.
    step.kind = K;
    return rest == "cloud";
}

// A verb of one name (an object, an item, a file).
template <Kind K>
bool ParseName(const std::string& rest, SessionStep& step, std::string&) {
    // Here the check comes first, so a refused name leaves the step unchanged.
    if (!OneWord(rest)) return false;
    step.kind = K;
    step.argument = rest;
    return true;
}

// "dump FILE", or "dump screens FILE".
bool ParseDump(const std::string& rest, SessionStep& step, std::string& error) {
    auto [first, file] = SplitScriptWord(rest);
    // "screens" counts as a keyword only when one file name follows. "dump screens" alone falls
    // through and is an ordinary dump into a file called "screens".
    if (first == "screens" && OneWord(file)) {
        step.kind = Kind::DumpScreens;
        step.argument = file;
        return true;
    }
    return ParseName<Kind::Dump>(rest, step, error);
}

// "PATH WORD": the path may hold blanks, the last word is the value.
std::pair<std::string, std::string> SplitLastWord(const std::string& rest) {
    // Splitting at the last blank keeps paths with blanks whole: "Canvas/My Button 1s" becomes
    // "Canvas/My Button" and "1s". With no blank the word part is empty, which the callers refuse
    // as a missing value. The text must not end in a blank, or the last word would come out empty.
    const auto space = rest.find_last_of(" \t");
    if (space == std::string::npos) return {rest, {}};
    return {TrimScriptText(rest.substr(0, space)), rest.substr(space + 1)};
}

// Only "click" may follow "double"; the remainder, blanks included, is the path.
bool ParseDouble(const std::string& rest, SessionStep& step, std::string&) {
    auto [click, path] = SplitScriptWord(rest);
    if (click != "click" || path.empty()) return false;
    step.kind = Kind::DoubleClick;
    step.argument = path;
    return true;
}

// The duration is the last word, so a path that itself ends in something like "2s" still needs a
// duration after it.
bool ParseHold(const std::string& rest, SessionStep& step, std::string&) {
    auto [path, durationText] = SplitLastWord(rest);
    const auto seconds = ParseDuration(durationText);
    if (path.empty() || !seconds) return false;
    step.kind = Kind::Hold;
    step.argument = path;
    step.seconds = *seconds;
    return true;
}

bool ParseDrag(const std::string& rest, SessionStep& step, std::string&) {
    // The blanks around the word are part of the search, so an "onto" inside a longer name does
    // not split the line. The first match wins, so the source path can't contain " onto " itself.
    const auto onto = rest.find(" onto ");
    if (onto == std::string::npos) return false;
    step.kind = Kind::Drag;
    step.argument = TrimScriptText(rest.substr(0, onto));
    // 6 is the length of " onto ". In "Canvas/A onto Canvas/B" the match is at 8, so the target
    // starts at 14.
    step.second = TrimScriptText(rest.substr(onto + 6));
    return !step.argument.empty() && !step.second.empty();
}

bool ParseToggle(const std::string& rest, SessionStep& step, std::string&) {
    auto [path, state] = SplitLastWord(rest);
    if (path.empty() || (state != "on" && state != "off")) return false;
    step.kind = Kind::Toggle;
    step.argument = path;
    // The wanted state travels in count as 1 or 0, so the step says which state to reach, not
    // merely that it should flip.
    step.count = state == "on" ? 1 : 0;
    return true;
}

// The value goes into x. It only has to be finite; the slider's own range is not checked here.
bool ParseSlide(const std::string& rest, SessionStep& step, std::string&) {
    auto [path, valueText] = SplitLastWord(rest);
    const auto value = ParseNumber(valueText);
    if (path.empty() || !value) return false;
    step.kind = Kind::Slide;
    step.argument = path;
    step.x = *value;
    return true;
}

// "PATH = TEXT" (the text may be empty).
bool SplitAtEquals(const std::string& rest, SessionStep& step) {
    const auto eq = rest.find(" =");
    // The "=" must end the line or be followed by a blank, so "Canvas/Name =Ann" is refused. Only
    // the first " =" is looked at; later ones belong to the text.
    if (eq == std::string::npos || (eq + 2 < rest.size() && rest[eq + 2] != ' ')) return false;
    step.argument = TrimScriptText(rest.substr(0, eq));
    // The text starts after " = " and is not trimmed, so extra leading blanks are kept. In
    // "Canvas/Name = Ann" the match is at 11 and the text starts at 14. When the line ends at "=",
    // position eq + 3 lies past the end and substr would throw, hence the size test.
    step.second = eq + 3 <= rest.size() ? rest.substr(eq + 3) : std::string();
    return !step.argument.empty();
}

// An empty text is accepted, so "Canvas/Name =" is a valid step whose second field is empty.
bool ParseType(const std::string& rest, SessionStep& step, std::string&) {
    step.kind = Kind::Type;
    return SplitAtEquals(rest, step);
}

bool ParseExpect(const std::string& rest, SessionStep& step, std::string&) {
    // The "=" form has to be tried first: "Canvas/Name = shown" then expects the text "shown",
    // where the split below would take "shown" as the state and "Canvas/Name =" as the path.
    if (SplitAtEquals(rest, step)) {
        step.kind = Kind::ExpectText;
        return true;
    }
    auto [path, state] = SplitLastWord(rest);
    if (path.empty() || (state != "shown" && state != "hidden")) return false;
    step.kind = state == "shown" ? Kind::ExpectShown : Kind::ExpectHidden;
    step.argument = path;
    return true;
}

// A name, then the rest of the line as the option (blanks allowed).
bool ParseSleep(const std::string& rest, SessionStep& step, std::string&) {
    // Accepts "in" and one single-word name; more words after the name are refused.
    auto [in, name] = SplitScriptWord(rest);
    if (in != "in" || name.empty() || name.find_first_of(" \t") != std::string::npos) return false;
    step.kind = Kind::Sleep;
    step.argument = name;
    return true;
}

// "on map NAME".
bool ParseSelect(const std::string& rest, SessionStep& step, std::string&) {
    // "recipe" as the first word settles the form: if the name after it is missing or has several
    // words, the line fails without trying the map form.
    if (auto [what, item] = SplitScriptWord(rest); what == "recipe") {
        step.kind = Kind::SelectRecipe;
        step.argument = item;
        return OneWord(item);
    }
    // Each split trims its remainder, so several blanks between "on", "map" and the name do no
    // harm.
    auto [on, afterOn] = SplitScriptWord(rest);
    auto [map, name] = SplitScriptWord(afterOn);
    if (on != "on" || map != "map" || !OneWord(name)) return false;
    step.kind = Kind::SelectOnMap;
    step.argument = name;
    return true;
}

// "item NAME".
template <Kind K>
bool ParseItem(const std::string& rest, SessionStep& step, std::string&) {
    // Shared by the item verbs, which differ only in the kind they set. The word "item" is
    // required and is not stored.
    auto [item, name] = SplitScriptWord(rest);
    if (item != "item" || !OneWord(name)) return false;
    step.kind = K;
    step.argument = name;
    return true;
}

// "start craft".
bool ParseStart(const std::string& rest, SessionStep& step, std::string&) {
    step.kind = Kind::StartCraft;
    return rest == "craft";
}

// "to NAME [drift]".
bool ParseSail(const std::string& rest, SessionStep& step, std::string&) {
    auto [to, afterTo] = SplitScriptWord(rest);
    auto [name, how] = SplitScriptWord(afterTo);
    // The option is the whole remainder, so anything but exactly "drift" after the name fails. It
    // is stored in item, which stays empty for a sail without it.
    if (to != "to" || !OneWord(name) || (!how.empty() && how != "drift")) return false;
    step.kind = Kind::SailTo;
    step.argument = name;
    step.item = how;
    return true;
}

// The name and its option are kept together in argument; they are not split here.
bool ParseInteract(const std::string& rest, SessionStep& step, std::string&) {
    if (rest.empty()) return false;
    step.kind = Kind::Interact;
    step.argument = rest;
    return true;
}

bool ParseCraft(const std::string& rest, SessionStep& step, std::string&) {
    auto [item, times] = SplitScriptWord(rest);
    int count = 1;
    if (!times.empty()) {
        const auto parsed = times[0] == 'x' ? ParseInt(times.substr(1)) : std::nullopt;
        // 0 marks a count that is malformed or outside 1 to 10 and is refused below. "Rope x2"
        // gives 2, a missing count gives 1, and both "x11" and a plain "2" give 0.
        count = parsed && *parsed >= 1 && *parsed <= 10 ? *parsed : 0;
    }
    if (item.empty() || count == 0) return false;
    step.kind = Kind::Craft;
    step.argument = item;
    step.count = count;
    return true;
}

// "NAME [xN]", N from 1 to 50; without a count: 0 (until it is dead).
bool ParseAttack(const std::string& rest, SessionStep& step, std::string&) {
    auto [name, times] = SplitScriptWord(rest);
    int count = 0;
    if (!times.empty()) {
        const auto parsed = times[0] == 'x' ? ParseInt(times.substr(1)) : std::nullopt;
        // "x0" is refused, so a count of 0 in the step can only mean that none was written.
        if (!parsed || *parsed < 1 || *parsed > 50) return false;
        count = *parsed;
    }
    if (name.empty() || !OneWord(name)) return false;
    step.kind = Kind::Attack;
    step.argument = name;
    step.count = count;
    return true;
}

// Reads "ITEM at X Z" with an optional "rotate N". A script line "CaneFoundation at 4 -2 rotate 1"
// gives x 4, y -2 and count 1.
bool ParseBuild(const std::string& rest, SessionStep& step, std::string&) {
    auto [item, rest1] = SplitScriptWord(rest);
    auto [at, rest2] = SplitScriptWord(rest1);
    auto [xText, rest3] = SplitScriptWord(rest2);
    auto [zText, rest4] = SplitScriptWord(rest3);
    auto [rotate, stepsText] = SplitScriptWord(rest4);
    const auto x = ParseNumber(xText), z = ParseNumber(zText);
    if (item.empty() || at != "at" || !x || !z) return false;
    int steps = 0;
    // Without "rotate" the steps stay 0, the same step as "rotate 0". Once a further word is there
    // it must be "rotate" with a whole number from 0 to 64.
    if (!rotate.empty()) {
        const auto parsed = ParseInt(stepsText);
        if (rotate != "rotate" || !parsed || *parsed < 0 || *parsed > 64) return false;
        steps = *parsed;
    }
    step.kind = Kind::Build;
    step.argument = item;
    step.x = *x;
    // The step has no separate z here: y carries the second ground coordinate, as it does for
    // destroy.
    step.y = *z;
    step.count = steps;
    return true;
}

// The form is the same as for build but without a rotation. The last number is read from the whole
// remainder, so trailing words make it fail.
bool ParseDestroy(const std::string& rest, SessionStep& step, std::string&) {
    auto [name, rest1] = SplitScriptWord(rest);
    auto [at, rest2] = SplitScriptWord(rest1);
    auto [xText, zText] = SplitScriptWord(rest2);
    const auto x = ParseNumber(xText), z = ParseNumber(zText);
    if (name.empty() || at != "at" || !x || !z) return false;
    step.kind = Kind::Destroy;
    step.argument = name;
    step.x = *x;
    step.y = *z;
    return true;
}

bool ParseAdvance(const std::string& rest, SessionStep& step, std::string&) {
    auto [what, durationText] = SplitScriptWord(rest);
    // The duration is read only after the word "clock"; any other word gives none and fails on the
    // next line. "clock 8h" gives 28800 seconds.
    const auto seconds = what == "clock" ? ParseDuration(durationText) : std::nullopt;
    if (!seconds) return false;
    step.kind = Kind::AdvanceClock;
    step.seconds = *seconds;
    return true;
}

// "ITEM in NAME".
bool ParsePlant(const std::string& rest, SessionStep& step, std::string&) {
    auto [item, tail] = SplitScriptWord(rest);
    auto [in, name] = SplitScriptWord(tail);
    if (item.empty() || in != "in" || name.empty() || name.find_first_of(" \t") != std::string::npos) return false;
    step.kind = Kind::Plant;
    // The plot is the step's target and goes into argument, while the thing planted goes into
    // item, the reverse of their order in the script.
    step.argument = name;
    step.item = item;
    return true;
}

bool ParsePlay(const std::string& rest, SessionStep& step, std::string&) {
    step.kind = Kind::PlayIntro;
    return rest == "intro";
}

// Nothing after the verb closes the player canvas and "hint" closes the hint. Other text also gets
// the hint kind, but the false result discards it.
bool ParseClose(const std::string& rest, SessionStep& step, std::string&) {
    step.kind = rest.empty() ? Kind::ClosePlayerCanvas : Kind::CloseHint;
    return rest.empty() || rest == "hint";
}

// "take crafted" or "take reward ID".
bool ParseTake(const std::string& rest, SessionStep& step, std::string&) {
    auto [what, idText] = SplitScriptWord(rest);
    // The id goes into count and any whole number is accepted. "reward" without a readable id
    // fails here and never reaches the "crafted" test.
    if (what == "reward") {
        const auto id = ParseInt(idText);
        if (!id) return false;
        step.kind = Kind::TakeReward;
        step.count = *id;
        return true;
    }
    step.kind = Kind::TakeCrafted;
    return rest == "crafted";
}

// Compared as one text, so exactly one blank must stand between the two words.
bool ParseTakeDailyBonus(const std::string& rest, SessionStep& step, std::string&) {
    step.kind = Kind::TakeDailyBonus;
    return rest == "daily bonus";
}

// "developer quest LABEL ID": the label is every word between "quest" and the id.
bool ParseDeveloper(const std::string& rest, SessionStep& step, std::string&) {
    auto [what, tail] = SplitScriptWord(rest);
    // The id is cut off from the right because the label may hold blanks and even the word
    // "quest": "quest Check quest 4" gives the label "Check quest" and the id 4.
    const auto space = tail.find_last_of(" \t");
    if (what != "quest" || space == std::string::npos) return false;
    const auto id = ParseInt(TrimScriptText(tail.substr(space + 1)));
    const std::string label = TrimScriptText(tail.substr(0, space));
    if (!id || label.empty()) return false;
    step.kind = Kind::DeveloperQuest;
    step.argument = label;
    step.count = *id;
    return true;
}

// "chat TEXT": the rest of the line as typed.
bool ParseChat(const std::string& rest, SessionStep& step, std::string&) {
    if (rest.empty()) return false;
    step.kind = Kind::Chat;
    step.argument = rest;
    return true;
}

// "watch ad PLACEMENT".
bool ParseWatch(const std::string& rest, SessionStep& step, std::string&) {
    auto [first, placement] = SplitScriptWord(rest);
    if (first != "ad" || !OneWord(placement)) return false;
    step.kind = Kind::WatchAd;
    step.argument = placement;
    return true;
}

// "shop tab NAME".
bool ParseShopTab(const std::string& rest, SessionStep& step, std::string&) {
    auto [tab, name] = SplitScriptWord(rest);
    if (tab != "tab" || !OneWord(name)) return false;
    step.kind = Kind::ShopTab;
    step.argument = name;
    return true;
}

// "open box NAME".
bool ParseOpenBox(const std::string& rest, SessionStep& step, std::string&) {
    auto [box, name] = SplitScriptWord(rest);
    if (box != "box" || !OneWord(name)) return false;
    step.kind = Kind::OpenBox;
    step.argument = name;
    return true;
}

// "rate us yes|no|later".
bool ParseRateUs(const std::string& rest, SessionStep& step, std::string&) {
    auto [us, answer] = SplitScriptWord(rest);
    // The answers are matched exactly, in lower case, and the accepted one is passed on as text.
    if (us != "us" || (answer != "yes" && answer != "no" && answer != "later")) return false;
    step.kind = Kind::RateUs;
    step.argument = answer;
    return true;
}

}  // namespace

// Strips blanks, tabs and carriage returns from both ends, so a line read from a file with CRLF
// endings does not keep its "\r" on the last word. A text of nothing else gives an empty string.
std::string TrimScriptText(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Cuts off the first word and returns the rest trimmed, which lets callers chain it to read word
// after word. The text must not start with a blank, or the first word is empty. With no blank in
// it, the whole text is the word and the rest is empty.
std::pair<std::string, std::string> SplitScriptWord(const std::string& text) {
    const auto space = text.find_first_of(" \t");
    if (space == std::string::npos) return {text, {}};
    return {text.substr(0, space), TrimScriptText(text.substr(space + 1))};
}

const std::vector<SessionVerb>& SessionVerbs() {
    using R = SessionRunner;
    // Built once, on the first call, and const from then on, so pointers to its rows stay valid.
    // Some words have two rows, such as "select", "use", "destroy", "take" and "open". The parsers
    // of such a pair accept different texts: "open box" is a menu name for the first row, while
    // "open box NAME" has two words and fits only the second. Keep them disjoint when changing
    // either one, or the result will depend on row order.
    static const std::vector<SessionVerb> verbs = {
        {"click", ParseClick, "click needs the path of a UI object, like Canvas/Menu/Play", &R::ClickPath},
        {"choose", ParseChoose, "choose needs \"incognito\", \"sign-in\" or \"slot N\"", &R::Choose},
        {"accept", ParseAccept, "accept needs \"privacy\"", &R::AcceptPrivacy},
        {"wait", ParseWait, "wait needs a duration above 0 like 2s, 500ms or 2m, or \"until scene NAME\"", &R::Wait},
        {"move", ParseMove, "move needs X and Y from -1 to 1 and a duration, like move 0 1 3s", &R::Move},
        {"look", ParseLook, "look needs two angles in degrees, like look 90 0", &R::Look},
        {"press", ParsePress, "press needs one key name, like Escape", &R::Press},
        {"save", ParseBare<Kind::Save>, "save takes nothing after it", &R::Save},
        {"quit", ParseBare<Kind::Quit>, "quit takes nothing after it", &R::Quit},
        {"gather", ParseName<Kind::Gather>, "gather needs one name, like Twigs", &R::Gather},
        {"use", ParseName<Kind::Use>, "use needs one name, like Twigs", &R::UseBench},
        {"craft", ParseCraft, "craft needs an item name and at most a count x1 to x10, like craft Rope x2", &R::Craft},
        {"take", ParseTake, "take needs \"crafted\" or \"reward ID\"", &R::TakeAny},
        {"equip", ParseName<Kind::Equip>, "equip needs one name, like Twigs", &R::Equip},
        {"eat", ParseName<Kind::Eat>, "eat needs one name, like Twigs", &R::Eat},
        {"build", ParseBuild, "build needs an item and a point, like build CaneFoundation at 4 -2 rotate 1", &R::Build},
        {"destroy", ParseDestroy, "destroy needs a part name and a point, like destroy CaneWall at 4 -2", &R::Destroy},
        {"dump", ParseDump, "dump needs one file name", &R::DumpAny},
        {"interact", ParseInteract, "interact needs a name and at most an option, like interact WorkTable Use",
         &R::Interact},
        {"advance", ParseAdvance, "advance needs \"clock\" and a duration above 0, like advance clock 8h",
         &R::AdvanceClock},
        {"open", ParseName<Kind::Open>, "open needs one HUD menu name, like Inventory", &R::OpenMenu},
        {"plant", ParsePlant, "plant needs an item and a plot, like plant Seeds in FarmPlot", &R::Plant},
        {"close", ParseClose, "close takes nothing or \"hint\"", &R::CloseAny},
        {"capture", ParseName<Kind::Capture>, "capture needs one file name", &R::Capture},
        {"double", ParseDouble, "double needs \"click\" and a UI path, like double click Canvas/Slot",
         &R::DoubleClickPath},
        {"hold", ParseHold, "hold needs a UI path and a duration, like hold Canvas/Button 1s", &R::HoldPath},
        {"drag", ParseDrag, "drag needs two UI paths, like drag Canvas/A onto Canvas/B", &R::DragPath},
        {"toggle", ParseToggle, "toggle needs a UI path and on or off", &R::TogglePath},
        {"slide", ParseSlide, "slide needs a UI path and a value, like slide Canvas/Volume 0.5", &R::SlidePath},
        {"type", ParseType, "type needs a UI path and a text, like type Canvas/Name = Ann", &R::TypePath},
        {"expect", ParseExpect, "expect needs a UI path and \"= TEXT\", \"shown\" or \"hidden\"", &R::Expect},
        {"sleep", ParseSleep, "sleep needs \"in\" and one name, like sleep in StrawBed", &R::SleepIn},
        {"read", ParseName<Kind::Read>, "read needs one name, like WoodenSign", &R::Read},
        {"board", ParseName<Kind::Board>, "board needs one name, like Raft", &R::Board},
        {"select", ParseSelect,
         "select needs \"on map\", \"recipe\" or \"item\" and one name, like select on map IslandNorth, select "
         "recipe StoneAxe or select item Wood",
         &R::SelectAny},
        {"fish", ParseName<Kind::Fish>, "fish needs one name, like FishSpot", &R::Fish},
        {"sail", ParseSail, "sail needs \"to\", one name and at most \"drift\", like sail to IslandEast drift",
         &R::SailTo},
        {"restore", ParseCloud<Kind::RestoreCloud>, "restore needs \"cloud\"", &R::AnswerCloud},
        {"skip", ParseCloud<Kind::SkipCloud>, "skip needs \"cloud\"", &R::AnswerCloud},
        {"developer", ParseDeveloper,
         "developer needs \"quest\", a command label and a quest id, like developer quest Check quest 4",
         &R::DeveloperQuest},
        {"attack", ParseAttack, "attack needs one creature name and at most a count x1 to x50, like attack Crab x3",
         &R::Attack},
        {"watch", ParseWatch, "watch needs \"ad\" and one placement, like watch ad Android_Rewarded", &R::WatchAd},
        {"play", ParsePlay, "play needs \"intro\"", &R::PlayIntro},
        {"chat", ParseChat, "chat needs a text to send, like chat hello", &R::ChatSay},
        {"friend", ParseName<Kind::Friend>, "friend needs one user name, like friend Bob", &R::ChatFriend},
        {"buy", ParseName<Kind::Buy>, "buy needs one shop item name, like buy FreeCoins", &R::Buy},
        {"tab", ParseName<Kind::Tab>, "tab needs one tab name, like Craft", &R::PressTab},
        {"tame", ParseName<Kind::TameCreature>, "tame needs one creature name, like tame Donkey", &R::TameCreature},
        {"summon", ParseName<Kind::SummonPet>, "summon needs one pet item name, like summon TamedDonkey",
         &R::SummonPet},
        {"select", ParseItem<Kind::SelectItem>, "select needs \"item\" and one item name, like select item Wood",
         &R::SelectItem},
        {"use", ParseItem<Kind::UseItem>, "use needs \"item\" and one item name, like use item Berry", &R::UseItem},
        {"split", ParseItem<Kind::SplitItem>, "split needs \"item\" and one item name, like split item Wood",
         &R::SplitItem},
        {"destroy", ParseItem<Kind::DestroyItem>, "destroy needs \"item\" and one item name, like destroy item Wood",
         &R::DestroyItem},
        {"start", ParseStart, "start needs \"craft\"", &R::StartCraft},
        {"take", ParseTakeDailyBonus, "take needs \"crafted\", \"reward ID\" or \"daily bonus\"", &R::TakeDailyBonus},
        {"shop", ParseShopTab, "shop needs \"tab\" and one tab name, like shop tab Consumable", &R::ShopTab},
        {"open", ParseOpenBox, "open needs one HUD menu name, like Inventory, or \"box\" and a box's shop name",
         &R::OpenBox},
        {"rate", ParseRateUs, "rate needs \"us\" and yes, no or later", &R::RateUs},
    };
    return verbs;
}

// Compares case-sensitively and returns the first row with the word, so for a word with two rows
// the later one is reached only by walking the table. Gives null for an unknown word; otherwise
// the pointer refers into the static table and must not be freed.
const SessionVerb* FindSessionVerb(const std::string& word) {
    for (const SessionVerb& verb : SessionVerbs())
        if (word == verb.word) return &verb;
    return nullptr;
}

}  // namespace AppHost
