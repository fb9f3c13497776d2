#pragma once
// Turns tip messages of the event bus into tips (3 seconds, priority 0).
#include <string>

#include "engine/core/Component.h"

namespace Game::Tips {

class TipsListener : public Engine::Component {
public:
    // A bus message that carries a tip. It joins the bus's message contract when the bus lands.
    class ITipMessage {
    public:
        virtual ~ITipMessage() = default;
        virtual std::string Message() const = 0;
    };

    // The bus handler: queues the message's text.
    void OnTipMessage(const ITipMessage& message);
};

}  // namespace Game::Tips
