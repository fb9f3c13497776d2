#pragma once
// The chat's line protocol between ChatClient and LocalChatServer: one JSON object per line, member
// "op" naming the request or event. Both sides read the other's lines here, and both check what they
// read as outside input:
//
// - a line above MaxLineBytes is not read at all (the reader skips to its end);
// - a user or channel name is 1 to MaxNameChars characters without a colon or a control character;
// - a message text holds at most MaxTextChars characters (each entry of a list likewise).
//
// A reader answers false with the reason for a line it refuses. A bad entry inside a list (one message
// of a history, one subscriber) is left out and reported in `warnings`; the rest of the line counts.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Chat/ChatTypes.h"

namespace Platform::Chat {

inline constexpr std::size_t MaxLineBytes = 16 * 1024;
inline constexpr std::size_t MaxTextChars = 500;
inline constexpr std::size_t MaxNameChars = 32;
inline constexpr std::size_t MaxListEntries = 100;

// Empty when `name` is a sound user or channel name, else why not.
std::string CheckName(std::string_view name);
// Characters of UTF-8 text (bytes that start a character).
std::size_t CharCount(std::string_view text);

// What the server sends.
struct ChatEvent {
    enum class Kind {
        Authed,
        Refused,
        Subscribed,
        Unsubscribed,
        Messages,
        Private,
        Status,
        UserSubscribed,
        UserUnsubscribed
    };
    Kind kind = Kind::Authed;
    std::string channel;                // Messages, UserSubscribed, UserUnsubscribed
    std::string user;                   // Private: the sender; Status: whose status; User*: who
    std::string to;                     // Private: the receiver
    std::string text;                   // Refused: the reason
    std::vector<std::string> channels;  // Subscribed, Unsubscribed
    std::vector<bool> results;          // Subscribed
    std::map<std::string, std::vector<std::string>> subscribers;  // Subscribed: per channel, when published
    std::vector<std::string> senders;                             // Messages, parallel to messages and ids
    std::vector<ChatMessage> messages;
    std::vector<int> ids;
    ChatMessage message;  // Private; Status when gotMessage
    int status = 0;
    bool gotMessage = false;
};

// What a client sends.
struct ChatRequest {
    enum class Kind { Auth, Subscribe, Unsubscribe, Publish, Private, Status, AddFriends, RemoveFriends };
    Kind kind = Kind::Auth;
    std::string user, appId, appVersion;  // Auth
    std::vector<std::string> names;       // Subscribe, Unsubscribe (channels), AddFriends, RemoveFriends (users)
    int history = 0;                      // Subscribe: past messages to fetch
    bool publishSubscribers = false;      // Subscribe
    std::string channel;                  // Publish
    std::string to;                       // Private
    ChatMessage message;                  // Publish, Private; Status when hasMessage
    int status = 0;
    bool hasMessage = false;
};

bool ReadEvent(std::string_view line, ChatEvent& out, std::string& error, std::vector<std::string>& warnings);
bool ReadRequest(std::string_view line, ChatRequest& out, std::string& error);
std::string WriteEvent(const ChatEvent& event);
std::string WriteRequest(const ChatRequest& request);

// Splits a byte stream into lines: Feed appends, Next takes the next complete line (without its
// line break). A line that grows above MaxLineBytes is dropped whole; Next then answers it as
// `oversized` once (its content is gone).
class LineReader {
public:
    void Feed(const char* data, std::size_t size);
    // False when no complete line is buffered.
    bool Next(std::string& line, bool& oversized);

private:
    std::string buffer_;                               // the incomplete line
    bool skipping_ = false;                            // inside an oversized line
    std::vector<std::pair<std::string, bool>> ready_;  // complete lines, oversized flag
    std::size_t readyAt_ = 0;
};

}  // namespace Platform::Chat
