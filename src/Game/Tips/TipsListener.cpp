#include "Game/Tips/TipsListener.h"

#include "Game/Tips/TipsManager.h"

namespace Game::Tips {

void TipsListener::OnTipMessage(const ITipMessage& message) { TipsManager::Instance()->AddTip(message.Message(), 3.0f, 0); }

}  // namespace Game::Tips
