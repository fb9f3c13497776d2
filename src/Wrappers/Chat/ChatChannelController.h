#pragma once
// One channel as the game sees it: its history as text for the chat panel, what the player types,
// and the slash commands.
//
// - ToStringMessages: one line per message; the own user's lines read "<color=lightblue>" + sender +
//   ": " + message + "</color>", others sender + ": " + message. Names and texts are escaped
//   (Engine::TextDrawing::EscapeLiteral), so no tag from another player takes effect; a message that is no
//   text shows as its kind and length.
// - SendMessage: an empty line does nothing; a command is consumed by ProcessCommand; anything else is
//   sent as typed, privately to the receiver of a private channel or published to a public one.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "platform/Chat/ChatTypes.h"

namespace Wrappers::Chat {

class ChanelData;
class ChatController;

class ChatChannelController {
public:
    static const std::string HelpText;

    std::shared_ptr<ChanelData> Data;
    Engine::Ref<ChatController> Chat;
    std::int32_t DisplayedMessageId = 0;

    // The client's channel of this name (cached while it lives); none with the error "Failed to find
    // AdvancedChannel: " + name for a public channel, silently for a private one.
    std::shared_ptr<Platform::Chat::ChatChannel> AdvancedChannel();
    bool IsPrivate() const;
    std::string ToStringMessages();
    void ClearSystem();
    void SendLocalMessage(const std::string& message);
    void SendMessage(const std::string& inputLine);
    bool ProcessCommand(const std::string& inputLine);

private:
    std::weak_ptr<Platform::Chat::ChatChannel> _channel;
};

}  // namespace Wrappers::Chat
