/*
 * Links the event bus to the tip queue: it attaches OnTipMessage on enable, detaches it on disable
 * and hands each delivered text to TipsManager. Bus and manager are looked up anew at every use,
 * since either may be missing.
 */
#include "Game/Tips/TipsListener.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Tips/TipsManager.h"
#include "engine/log/Debug.h"

namespace Game::Tips {

Architecture::EventManager::EventManager* TipsListener::EventManager() const {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    return root ? root->EventManager() : nullptr;
}

void TipsListener::OnEnable() {
    auto* bus = EventManager();
    if (!bus) {
        Engine::Debug::LogWarning("[TipsListener] No event bus: tip messages are not received", this);
        return;
    }
    // The check keeps an enable that finds the handler already on the bus from adding it again.
    if (!bus->IsSubscribed(this, &TipsListener::OnTipMessage)) bus->SubscribeTo(this, &TipsListener::OnTipMessage);
}

void TipsListener::OnDisable() {
    if (auto* bus = EventManager()) bus->UnSubscribeTo(this, &TipsListener::OnTipMessage);
}

void TipsListener::OnTipMessage(const ITipMessage& message) {
    TipsManager* manager = TipsManager::Instance();
    if (!manager) {
        Engine::Debug::LogWarning("[TipsListener] No TipsManager: tip dropped: " + message.Message(), this);
        return;
    }
    // AddTip ignores a text that is still queued, so a repeat neither adds a tip nor extends the
    // running 3 seconds.
    manager->AddTip(message.Message(), 3.0f, 0);
}

}  // namespace Game::Tips
