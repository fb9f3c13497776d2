#include "Game/Tips/TipsListener.h"

#include "Game/Tips/TipsManager.h"
#include "engine/log/Debug.h"

namespace Game::Tips {

void TipsListener::OnTipMessage(const ITipMessage& message) {
    TipsManager* manager = TipsManager::Instance();
    if (!manager) {
        Engine::Debug::LogWarning("[TipsListener] No TipsManager: tip dropped: " + message.Message(), this);
        return;
    }
    manager->AddTip(message.Message(), 3.0f, 0);
}

}  // namespace Game::Tips
