#pragma once
// Turns tip messages of the event bus into tips (3 seconds, priority 0). Subscribed on the root's bus
// while enabled.
#include <string>

#include "Architecture/EventManager/IEventData.h"
#include "engine/core/Component.h"
#include "engine/types/TypeRegistry.h"

namespace Architecture::EventManager {
class EventManager;
}

namespace Game::Tips {

class TipsListener : public Engine::Component {
public:
    // A bus message that carries a tip. A message class implements it and registers it as a contract:
    //   ENGINE_TYPE(NoGold, "Game.NoGold").Implements<Game::Tips::TipsListener::ITipMessage>();
    class ITipMessage : public virtual Architecture::EventManager::IEventData {
    public:
        virtual std::string Message() const = 0;
    };

    // The architecture root's bus; null without a root.
    Architecture::EventManager::EventManager* EventManager() const;

    // The bus handler: queues the message's text.
    void OnTipMessage(const ITipMessage& message);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game::Tips

ENGINE_INTERFACE_AS(GameTipsTipsListenerITipMessage, Game::Tips::TipsListener::ITipMessage,
                    "Game.Tips.TipsListener+ITipMessage")
    .Implements<Architecture::EventManager::IEventData>();
