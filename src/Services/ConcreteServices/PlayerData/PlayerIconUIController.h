#pragma once
// The player's icon: on its first frame, when the player is signed in to the platform game service,
// the image shows the icon of PlayerDataManager::PlayerData() and is switched on.
#include <memory>

#include "Architecture/Core/View/UIController.h"
#include "Services/ConcreteServices/Native/Authentication/AuthenticationManager.h"
#include "Services/ConcreteServices/PlayerData/PlayerData.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Services::ConcreteServices::PlayerData {

class PlayerIconUIController : public ::Architecture::Core::View::UIController {
public:
    Engine::Ref<Engine::Image> _playerImage;
    // The sign-in service, found on the first frame (null when the services have none).
    std::shared_ptr<Native::Authentication::AuthenticationManager> AuthenticationBehaviour;

    // Shows the icon of `data` (nothing for none).
    void CheckPlayerIcon(const std::shared_ptr<class PlayerData>& data);
    // A handler for PlayerDataManager::OnPlayerReceived (subscribed as (this, &OnPlayerReceived)):
    // it unsubscribes itself, then shows the received icon.
    void OnPlayerReceived(std::shared_ptr<class PlayerData> data);

    void OnStart() override;
};

}  // namespace Services::ConcreteServices::PlayerData

ENGINE_TYPE_AS(ServicesConcreteServicesPlayerDataPlayerIconUIController,
               Services::ConcreteServices::PlayerData::PlayerIconUIController,
               "Services.ConcreteServices.PlayerData.PlayerIconUIController");
