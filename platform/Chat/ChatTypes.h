#pragma once
// The hosted chat's values: the client's state, a message value and a channel as the client keeps it.
//
// - A message is a text, a list of texts (status messages) or bytes; only texts travel as typed lines.
// - A channel keeps its messages with a parallel sender list, the id of its last message and its
//   subscribers. A local message (empty sender) is the game's own note and never leaves the client.
#include <cstdint>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/types/TypeRegistry.h"

namespace Platform::Chat {

enum class ChatState : std::int32_t {
    Uninitialized = 0,
    ConnectingToFrontEnd = 1,
    Authenticating = 2,
    ConnectedToFrontEnd = 3,
    Disconnecting = 4,
    Disconnected = 5,
};
ENGINE_ENUM(ChatState, "Platform.Chat.ChatState", Uninitialized, ConnectingToFrontEnd, Authenticating,
            ConnectedToFrontEnd, Disconnecting, Disconnected);

using ChatBytes = std::vector<std::uint8_t>;
using ChatMessage = std::variant<std::string, std::vector<std::string>, ChatBytes>;

// The text of a text message; null for a list or bytes.
inline const std::string* MessageText(const ChatMessage& m) { return std::get_if<std::string>(&m); }
// "text", "list" or "bytes" and the element count (characters, entries or bytes).
std::string MessageKind(const ChatMessage& m);
std::size_t MessageLength(const ChatMessage& m);

struct ChatChannel {
    std::string Name;
    bool IsPrivate = false;
    std::vector<ChatMessage> Messages;
    std::vector<std::string> Senders;  // parallel to Messages
    int LastMsgId = 0;
    std::set<std::string> Subscribers;

    void Add(std::string sender, ChatMessage message, int id) {
        Senders.push_back(std::move(sender));
        Messages.push_back(std::move(message));
        LastMsgId = id;
    }
    void ClearMessages() {
        Senders.clear();
        Messages.clear();
    }
};

}  // namespace Platform::Chat
