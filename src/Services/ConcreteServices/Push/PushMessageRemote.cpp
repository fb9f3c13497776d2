/*
 * Turns comma-separated key=value texts into RemoteData and gathers them until an empty text
 * flushes them to the callback as one batch. LoadMessage only starts a fetch; each text the client
 * hands back goes through OnMessageLoaded, which parses it with HandleMessage and stores the
 * result. OnPushRecieved stands apart from that path: it logs and adds nothing to the batch.
 */
#include "Services/ConcreteServices/Push/PushMessageRemote.h"

#include "engine/log/Debug.h"

namespace Services::ConcreteServices {

namespace {
std::string Trim(const std::string& s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    // For a text of blanks only, b has reached e, so the length is 0 and the result is empty.
    return s.substr(b, e - b);
}
}  // namespace

PushMessageRemote::PushMessageRemote(OnMessageRecievedDelegate recievedCallback)
    : _recivedCallback(std::move(recievedCallback)), _ignore{"gcm", "from", "google", "android", "collapse_key"} {}

void PushMessageRemote::LoadMessage() {
    // The callback captures this, so the object must still exist whenever the client calls it.
    if (client_) client_->Fetch([this](const std::string& message) { OnMessageLoaded(message); });
}

void PushMessageRemote::OnPushRecieved(const std::string& text, const std::map<std::string, std::string>& data) {
    Engine::Debug::Log(std::string(DebugPrefix) + text);
    for (auto& [key, value] : data) Engine::Debug::Log(std::string(DebugPrefix) + key + " : " + value);
}

void PushMessageRemote::OnMessageLoaded(const std::string& lastMessage) {
    if (!lastMessage.empty()) {
        _recievedMessages.push_back(HandleMessage(lastMessage));
        return;
    }
    if (_recievedMessages.empty()) return;
    // The batch is copied and the member cleared before the call, so a callback that re-enters
    // OnMessageLoaded starts a new batch and leaves the one being read alone.
    auto batch = _recievedMessages;
    _recievedMessages.clear();
    if (_recivedCallback) _recivedCallback(batch);
}

// For example, "gcm.notification.title=Hi, id=7,from=x" gives the title "Hi" and the data {id: 7};
// the other two keys contain ignored words.
RemoteData PushMessageRemote::HandleMessage(const std::string& msg) const {
    std::map<std::string, std::string> data;
    std::string title, message;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = msg.find(',', start);
        // Every comma ends a field, so "a=1,2" yields a=1 and then a key "2" with an empty value.
        const std::string field = msg.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::string trimmed = Trim(field);
        if (!trimmed.empty()) {
            // The first equals sign separates key and value, so a value may itself hold one.
            const std::size_t eq = field.find('=');
            const std::string key = Trim(field.substr(0, eq));
            std::string value;
            if (eq == std::string::npos)
                Engine::Debug::LogWarning(std::string(DebugPrefix) + "Field without a value: " + trimmed);
            else
                value = Trim(field.substr(eq + 1));
            // Title and body are picked before the ignore test, because their own keys contain
            // "gcm" and never reach the data map.
            if (field.find(TitleField) != std::string::npos) title = value;
            if (field.find(BodyField) != std::string::npos) message = value;
            bool ignored = false;
            // Ignored words match anywhere in the key, so "from_id" is dropped as well as "from".
            for (auto& word : _ignore)
                if (key.find(word) != std::string::npos) {
                    ignored = true;
                    break;
                }
            // A repeated key keeps its last value.
            if (!ignored) data[key] = value;
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return RemoteData(std::string(), title, message, std::move(data));
}

// 86400000 gives 2 January 1970, 00:00 UTC.
Engine::DateTime PushMessageRemote::UnixToDateTime(std::int64_t timestampMs) {
    return Engine::DateTime(1970, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc)
        .AddTicks(timestampMs * Engine::TimeSpan::TicksPerMillisecond);
}

}  // namespace Services::ConcreteServices
