/*
 * Turns chat requests and events into single JSON lines and back, and cuts a byte stream into such
 * lines. Both readers start in Parse, which checks the line's size, its JSON and its "op", then
 * pull each member through small helpers that return false and leave the reason in `error`. The
 * writers build the matching JSON and end it with the line break on which LineReader splits.
 * Limits are checked on reading, while the writers take their input as it is. LineReader keeps
 * state between calls; the other functions work on their arguments alone.
 */
#include "platform/Chat/ChatWire.h"

#include <nlohmann/json.hpp>

namespace Platform::Chat {

using nlohmann::json;

std::string MessageKind(const ChatMessage& m) {
    if (std::holds_alternative<std::string>(m)) return "text";
    if (std::holds_alternative<std::vector<std::string>>(m)) return "list";
    return "bytes";
}

// The unit depends on the kind: characters for a text, entries for a list, bytes for the rest. A
// list of two long texts therefore has length 2.
std::size_t MessageLength(const ChatMessage& m) {
    if (auto* t = std::get_if<std::string>(&m)) return CharCount(*t);
    if (auto* l = std::get_if<std::vector<std::string>>(&m)) return l->size();
    return std::get<ChatBytes>(m).size();
}

std::size_t CharCount(std::string_view text) {
    std::size_t n = 0;
    // In UTF-8 a byte of the form 10xxxxxx continues a character. "é" is C3 A9: C3 & C0 gives C0
    // and counts, A9 & C0 gives 80 and does not, so the result is 1.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string CheckName(std::string_view name) {
    if (name.empty()) return "an empty name";
    if (CharCount(name) > MaxNameChars) return "a name above " + std::to_string(MaxNameChars) + " characters";
    // The bytes must be unsigned here: where char is signed, the bytes of "é" would be negative,
    // fall below 0x20 and be refused as control characters.
    for (unsigned char c : name) {
        if (c == ':') return "a name holding a colon";
        if (c < 0x20 || c == 0x7F) return "a name holding a control character";
    }
    return {};
}

namespace {

std::string CheckText(const std::string& text) {
    // The limit is on characters, so 500 characters of four bytes each pass with 2000 bytes. An
    // empty text passes too.
    if (CharCount(text) > MaxTextChars) return "a text above " + std::to_string(MaxTextChars) + " characters";
    return {};
}

// A message value: a text, an array of texts or {"bytes": [0..255, ...]}.
bool ReadMessage(const json& j, ChatMessage& out, std::string& error) {
    // Each branch builds its value locally and assigns `out` as its last step, so a refused
    // message leaves `out` as it was.
    if (j.is_string()) {
        auto text = j.get<std::string>();
        error = CheckText(text);
        if (!error.empty()) return false;
        out = std::move(text);
        return true;
    }
    if (j.is_array()) {
        // The entry count is tested before anything is copied. An empty list is accepted.
        if (j.size() > MaxListEntries) {
            error = "a list above " + std::to_string(MaxListEntries) + " entries";
            return false;
        }
        std::vector<std::string> list;
        for (const auto& e : j) {
            if (!e.is_string()) {
                error = "a list entry that is no text";
                return false;
            }
            list.push_back(e.get<std::string>());
            error = CheckText(list.back());
            if (!error.empty()) return false;
        }
        out = std::move(list);
        return true;
    }
    // The object may have no member beside "bytes". contains() has to come before j["bytes"],
    // because operator[] on a const json needs the key to exist.
    if (j.is_object() && j.size() == 1 && j.contains("bytes") && j["bytes"].is_array()) {
        ChatBytes bytes;
        for (const auto& e : j["bytes"]) {
            // The parser stores a non-negative whole number as unsigned, so -1 and 1.5 already
            // fail the type test.
            if (!e.is_number_unsigned() || e.get<unsigned>() > 255) {
                error = "a byte out of range";
                return false;
            }
            bytes.push_back(static_cast<std::uint8_t>(e.get<unsigned>()));
        }
        out = std::move(bytes);
        return true;
    }
    error = "a message that is no text, list or bytes";
    return false;
}

// The inverse of ReadMessage: a text becomes a JSON string and a list an array. The nested braces
// for bytes give an object with one member, the exact shape ReadMessage asks for.
json WriteMessage(const ChatMessage& m) {
    if (auto* t = std::get_if<std::string>(&m)) return *t;
    if (auto* l = std::get_if<std::vector<std::string>>(&m)) return *l;
    return json{{"bytes", std::get<ChatBytes>(m)}};
}

// Member `key` as a text; false (with `error`) when it is missing or no text.
bool Text(const json& j, const char* key, std::string& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) {
        error = std::string("no text \"") + key + "\"";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// CheckName returns an empty string for a good name, which also clears `error`. For a bad one the
// key is appended, as in: an empty name in "user". `out` already holds the refused name then.
bool Name(const json& j, const char* key, std::string& out, std::string& error) {
    if (!Text(j, key, out, error)) return false;
    error = CheckName(out);
    if (!error.empty()) error += " in \"" + std::string(key) + "\"";
    return error.empty();
}

bool Int(const json& j, const char* key, int& out, std::string& error) {
    auto it = j.find(key);
    // The value is read as long long before the range test, so 2147483648 is refused instead of
    // being narrowed to an int. A number written as 1.0 is a float for the parser and is refused
    // as well.
    if (it == j.end() || !it->is_number_integer() || it->get<long long>() < INT32_MIN ||
        it->get<long long>() > INT32_MAX) {
        error = std::string("no whole number \"") + key + "\"";
        return false;
    }
    out = it->get<int>();
    return true;
}

// Member `key` as a list of sound names; a bad entry refuses the line (`strict`) or is left out.
bool Names(const json& j, const char* key, std::vector<std::string>& out, std::string& error, bool strict,
           std::vector<std::string>* warnings) {
    auto it = j.find(key);
    // These failures refuse the member even when `strict` is false; leniency covers single
    // entries, not the list itself.
    if (it == j.end() || !it->is_array() || it->size() > MaxListEntries) {
        error = std::string("no list \"") + key + "\"";
        return false;
    }
    // Good entries are appended to `out`, which is not cleared first. After a strict refusal it
    // still holds the entries before the bad one.
    for (const auto& e : *it) {
        std::string why = e.is_string() ? CheckName(e.get<std::string>()) : "an entry that is no text";
        if (why.empty()) {
            out.push_back(e.get<std::string>());
        } else if (strict) {
            error = why + " in \"" + key + "\"";
            return false;
        } else if (warnings) {
            warnings->push_back("left out " + why + " in \"" + key + "\"");
        }
    }
    return true;
}

bool Parse(std::string_view line, json& j, std::string& op, std::string& error) {
    if (line.size() > MaxLineBytes) {
        error = "a line above " + std::to_string(MaxLineBytes) + " bytes";
        return false;
    }
    // The third argument turns exceptions off: broken JSON comes back as a discarded value, which
    // the next test catches, instead of throwing out of the reader.
    j = json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "a line that is no JSON object";
        return false;
    }
    return Text(j, "op", op, error);
}

}  // namespace

// Members are filled in as they are read, so after a false return `out` may be half filled and
// should not be used. New warnings are appended to those already in `warnings`.
bool ReadEvent(std::string_view line, ChatEvent& out, std::string& error, std::vector<std::string>& warnings) {
    json j;
    std::string op;
    if (!Parse(line, j, op, error)) return false;
    // The reset clears fields left from an earlier line, which matters because the lists below are
    // appended to. A line that Parse refuses leaves `out` untouched.
    out = ChatEvent{};
    using K = ChatEvent::Kind;
    if (op == "authed") {
        out.kind = K::Authed;
        return true;
    }
    if (op == "refused") {
        out.kind = K::Refused;
        return Text(j, "text", out.text, error);
    }
    if (op == "subscribed" || op == "unsubscribed") {
        out.kind = op == "subscribed" ? K::Subscribed : K::Unsubscribed;
        // Strict, because results[i] belongs to channels[i]: leaving out one bad channel would
        // shift every later result to the wrong channel. The size comparison below keeps the same
        // pairing.
        if (!Names(j, "channels", out.channels, error, true, nullptr)) return false;
        if (out.kind == K::Unsubscribed) return true;
        auto results = j.find("results");
        if (results == j.end() || !results->is_array() || results->size() != out.channels.size()) {
            error = "no results beside the channels";
            return false;
        }
        for (const auto& r : *results) {
            if (!r.is_boolean()) {
                error = "a result that is no truth value";
                return false;
            }
            out.results.push_back(r.get<bool>());
        }
        // The member is optional, and it is looked up by the channels already read, so keys for
        // other channels are ignored.
        if (auto subs = j.find("subscribers"); subs != j.end() && subs->is_object()) {
            for (const auto& name : out.channels) {
                if (!subs->contains(name)) continue;
                std::vector<std::string> users;
                // Passing the name as a C string loses nothing, since CheckName has refused
                // control characters and with them an embedded zero byte. A bad user name is
                // dropped with a warning.
                if (!Names(*subs, name.c_str(), users, error, false, &warnings)) return false;
                out.subscribers[name] = std::move(users);
            }
        }
        return true;
    }
    if (op == "messages") {
        out.kind = K::Messages;
        if (!Name(j, "channel", out.channel, error)) return false;
        auto entries = j.find("entries");
        if (entries == j.end() || !entries->is_array() || entries->size() > MaxListEntries) {
            error = "no list \"entries\"";
            return false;
        }
        for (const auto& e : *entries) {
            std::string sender, why;
            int id = 0;
            ChatMessage message;
            // The order matters: is_object() guards the lookups after it, and contains() guards
            // e["message"]. `why` stays empty when the entry is no object or has no "message", and
            // the warning then says "no entry".
            if (!e.is_object() || !Name(e, "sender", sender, why) || !Int(e, "id", id, why) || !e.contains("message") ||
                !ReadMessage(e["message"], message, why)) {
                warnings.push_back("left out a message of " + out.channel + ": " + (why.empty() ? "no entry" : why));
                continue;
            }
            // The three lists grow together, after all checks of the entry, so index i names the
            // same message in each. Pushing the sender earlier would misalign them on a skipped
            // entry.
            out.senders.push_back(std::move(sender));
            out.messages.push_back(std::move(message));
            out.ids.push_back(id);
        }
        return true;
    }
    if (op == "private") {
        out.kind = K::Private;
        return Name(j, "from", out.user, error) && Name(j, "to", out.to, error) && j.contains("message") &&
               ReadMessage(j["message"], out.message, error);
    }
    if (op == "status") {
        out.kind = K::Status;
        if (!Name(j, "user", out.user, error) || !Int(j, "status", out.status, error)) return false;
        // A status without a message is complete; a message that is present but malformed refuses
        // the whole line.
        if (j.contains("message")) {
            out.gotMessage = true;
            return ReadMessage(j["message"], out.message, error);
        }
        return true;
    }
    if (op == "user_subscribed" || op == "user_unsubscribed") {
        out.kind = op == "user_subscribed" ? K::UserSubscribed : K::UserUnsubscribed;
        return Name(j, "channel", out.channel, error) && Name(j, "user", out.user, error);
    }
    error = "an unknown event \"" + op + "\"";
    return false;
}

// There is no list of warnings here: a single bad name in a list refuses the whole request. The
// server's Handle logs `error` and sends it to a client that has not signed in yet. As in
// ReadEvent, `out` may be half filled after a false return.
bool ReadRequest(std::string_view line, ChatRequest& out, std::string& error) {
    json j;
    std::string op;
    if (!Parse(line, j, op, error)) return false;
    out = ChatRequest{};
    using K = ChatRequest::Kind;
    if (op == "auth") {
        out.kind = K::Auth;
        // The app and version need only be texts; the length and character rules of CheckName
        // apply to the user alone.
        return Name(j, "user", out.user, error) && Text(j, "app", out.appId, error) &&
               Text(j, "version", out.appVersion, error);
    }
    if (op == "subscribe" || op == "unsubscribe") {
        out.kind = op == "subscribe" ? K::Subscribe : K::Unsubscribe;
        if (!Names(j, "channels", out.names, error, true, nullptr)) return false;
        if (out.kind == K::Unsubscribe) return true;
        // "history" must be present, but its sign is not checked here; the server fetches past
        // messages only when it is above 0.
        if (!Int(j, "history", out.history, error)) return false;
        auto publish = j.find("publishSubscribers");
        // Unlike the other members, a missing or mistyped flag is no error and counts as false.
        out.publishSubscribers = publish != j.end() && publish->is_boolean() && publish->get<bool>();
        return true;
    }
    if (op == "publish") {
        out.kind = K::Publish;
        if (!Name(j, "channel", out.channel, error)) return false;
        // `j` is not const, so j["message"] on a missing key would insert a null and ReadMessage
        // would give a less exact reason.
        if (!j.contains("message")) {
            error = "a publish without \"message\"";
            return false;
        }
        return ReadMessage(j["message"], out.message, error);
    }
    if (op == "private") {
        out.kind = K::Private;
        if (!Name(j, "to", out.to, error)) return false;
        if (!j.contains("message")) {
            error = "a private message without \"message\"";
            return false;
        }
        return ReadMessage(j["message"], out.message, error);
    }
    if (op == "status") {
        out.kind = K::Status;
        if (!Int(j, "status", out.status, error)) return false;
        if (j.contains("message")) {
            out.hasMessage = true;
            return ReadMessage(j["message"], out.message, error);
        }
        return true;
    }
    if (op == "add_friends" || op == "remove_friends") {
        out.kind = op == "add_friends" ? K::AddFriends : K::RemoveFriends;
        return Names(j, "users", out.names, error, true, nullptr);
    }
    error = "an unknown request \"" + op + "\"";
    return false;
}

// For Messages the caller must supply senders and ids at least as long as messages, since the loop
// runs over messages and indexes all three.
std::string WriteEvent(const ChatEvent& e) {
    using K = ChatEvent::Kind;
    json j;
    switch (e.kind) {
        case K::Authed: j = {{"op", "authed"}}; break;
        case K::Refused: j = {{"op", "refused"}, {"text", e.text}}; break;
        case K::Subscribed: {
            j = {{"op", "subscribed"}, {"channels", e.channels}, {"results", e.results}};
            json subs = json::object();
            for (const auto& [name, users] : e.subscribers) subs[name] = users;
            j["subscribers"] = subs;
            break;
        }
        case K::Unsubscribed: j = {{"op", "unsubscribed"}, {"channels", e.channels}}; break;
        case K::Messages: {
            // Starting from an explicit array makes an event without messages write [], where a
            // default json would write null and ReadEvent would refuse it.
            json entries = json::array();
            for (std::size_t i = 0; i < e.messages.size(); ++i)
                entries.push_back(
                    {{"sender", e.senders[i]}, {"id", e.ids[i]}, {"message", WriteMessage(e.messages[i])}});
            j = {{"op", "messages"}, {"channel", e.channel}, {"entries", entries}};
            break;
        }
        case K::Private:
            j = {{"op", "private"}, {"from", e.user}, {"to", e.to}, {"message", WriteMessage(e.message)}};
            break;
        case K::Status:
            j = {{"op", "status"}, {"user", e.user}, {"status", e.status}};
            if (e.gotMessage) j["message"] = WriteMessage(e.message);
            break;
        case K::UserSubscribed: j = {{"op", "user_subscribed"}, {"channel", e.channel}, {"user", e.user}}; break;
        case K::UserUnsubscribed: j = {{"op", "user_unsubscribed"}, {"channel", e.channel}, {"user", e.user}}; break;
    }
    // An indent of -1 keeps the output on one line, and a line break inside a text is escaped, so
    // the appended one is the only raw line break. The replace handler substitutes invalid UTF-8
    // instead of throwing.
    return j.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

// `names` is written as "channels" or as "users" depending on the kind, and ReadRequest brings
// both back into the same field. An optional status message is written just when hasMessage is
// set.
std::string WriteRequest(const ChatRequest& r) {
    using K = ChatRequest::Kind;
    json j;
    switch (r.kind) {
        case K::Auth: j = {{"op", "auth"}, {"user", r.user}, {"app", r.appId}, {"version", r.appVersion}}; break;
        case K::Subscribe:
            j = {{"op", "subscribe"},
                 {"channels", r.names},
                 {"history", r.history},
                 {"publishSubscribers", r.publishSubscribers}};
            break;
        case K::Unsubscribe: j = {{"op", "unsubscribe"}, {"channels", r.names}}; break;
        case K::Publish: j = {{"op", "publish"}, {"channel", r.channel}, {"message", WriteMessage(r.message)}}; break;
        case K::Private: j = {{"op", "private"}, {"to", r.to}, {"message", WriteMessage(r.message)}}; break;
        case K::Status:
            j = {{"op", "status"}, {"status", r.status}};
            if (r.hasMessage) j["message"] = WriteMessage(r.message);
            break;
        case K::AddFriends: j = {{"op", "add_friends"}, {"users", r.names}}; break;
        case K::RemoveFriends: j = {{"op", "remove_friends"}, {"users", r.names}}; break;
    }
    return j.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

// Lines may be split anywhere between calls: feeding "ab" and then "c" + line break + "d" makes
// "abc" ready and keeps "d" in the buffer.
void LineReader::Feed(const char* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        char c = data[i];
        if (c == '\n') {
            // The oversized mark is queued when the line ends, not when it overflows, so it
            // appears once and in its place among the other lines.
            if (skipping_)
                ready_.emplace_back(std::string(), true);
            else
                ready_.emplace_back(std::move(buffer_), false);
            // A moved-from string has unspecified content, so it is cleared before the next line
            // is collected.
            buffer_.clear();
            skipping_ = false;
            continue;
        }
        if (skipping_) continue;
        buffer_.push_back(c);
        // A line of exactly 16384 bytes still passes; the next byte drops it. The buffer is
        // emptied here, so the rest of the line takes up no memory.
        if (buffer_.size() > MaxLineBytes) {
            buffer_.clear();
            buffer_.shrink_to_fit();
            skipping_ = true;
        }
    }
}

bool LineReader::Next(std::string& line, bool& oversized) {
    // Taken lines stay in the vector as moved-out entries until all are taken, then it is emptied
    // in one go. Callers should therefore loop until this returns false. An oversized line comes
    // out as an empty string, told from a really empty one by the flag.
    if (readyAt_ >= ready_.size()) {
        ready_.clear();
        readyAt_ = 0;
        return false;
    }
    line = std::move(ready_[readyAt_].first);
    oversized = ready_[readyAt_].second;
    ++readyAt_;
    return true;
}

}  // namespace Platform::Chat
