/*
 * Fills the player's icon image from the current profile once sign-in is confirmed. OnStart finds
 * the sign-in service and passes the profile to CheckPlayerIcon, which OnPlayerReceived also uses
 * for a profile delivered by event.
 */
#include "Services/ConcreteServices/PlayerData/PlayerIconUIController.h"

#include "Services/ConcreteServices/PlayerData/PlayerDataManager.h"
#include "Services/Core/ServicesManager.h"
#include "engine/log/Debug.h"

namespace Services::ConcreteServices::PlayerData {

void PlayerIconUIController::OnStart() {
    UIController::OnStart();
    // The root builds one services manager per run; this is it.
    auto* services = Core::ServicesManager::CurrentInstance();
    AuthenticationBehaviour =
        services ? services->GetService<Native::Authentication::AuthenticationManager>() : nullptr;
    if (!AuthenticationBehaviour) {
        // Without a sign-in service the player counts as not signed in.
        Engine::Debug::LogWarning("[PlayerIconUIController] No sign-in service: the icon stays hidden", this);
        return;
    }
    // Leaving before PlayerData() is called also avoids creating a local record for a player who
    // is not signed in.
    if (!AuthenticationBehaviour->IsConnected()) return;
    CheckPlayerIcon(PlayerDataManager::PlayerData());
}

void PlayerIconUIController::CheckPlayerIcon(const std::shared_ptr<class PlayerData>& data) {
    if (!data) return;
    Engine::Image* image = _playerImage.Get();
    if (!image) {
        Engine::Debug::LogError("[PlayerIconUIController] _playerImage is not set", this);
        return;
    }
    // The sprite is set before the image is enabled, so it does not appear with the previous one.
    image->SetSprite(data->PlayerIcon());
    image->SetEnabled(true);
}

void PlayerIconUIController::OnPlayerReceived(std::shared_ptr<class PlayerData> data) {
    // Unsubscribing makes the handler one-shot: later profiles do not reach it unless it is
    // subscribed again.
    PlayerDataManager::OnPlayerReceived.Remove(this, &PlayerIconUIController::OnPlayerReceived);
    CheckPlayerIcon(data);
}

}  // namespace Services::ConcreteServices::PlayerData
