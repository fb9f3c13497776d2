#pragma once
// The player-data service: not necessary, so start-up never waits for it. Once the player is signed
// in it asks the platform back-end for the profile; it succeeds whether or not a profile arrives.
//
// - The sign-in query and the back-end start run on a worker thread, awaited on the main thread.
// - A profile is applied on the main thread whichever thread the back-end answers on, since the
//   listeners of OnPlayerReceived update views.
// - PlayerData() is never null: until a profile arrives it is a local record named after
//   PlayerNameModel::Name().
#include <memory>

#include "Services/ConcreteServices/Native/Authentication/AuthenticationManager.h"
#include "Services/ConcreteServices/PlayerData/PlayerData.h"
#include "Services/ConcreteServices/PlayerData/PlayerDataBehaviour.h"
#include "Services/Core/AbstractService.h"
#include "engine/events/Event.h"

namespace Services::ConcreteServices::PlayerData {

class PlayerDataManager : public Core::AbstractService, public std::enable_shared_from_this<PlayerDataManager> {
public:
    bool IsNecessary() const override { return false; }
    void Inject(Core::ServicesManager& servicesManager,
                ::Architecture::EventManager::EventManager& eventManager) override;
    Engine::Task<bool> Initialize() override;

    // Main thread: keeps the profile, raises OnPlayerReceived, sets the state to Success.
    void ApplyPlayerData(std::shared_ptr<class PlayerData> data);

    static std::shared_ptr<class PlayerData> PlayerData();
    static Engine::Event<std::shared_ptr<class PlayerData>> OnPlayerReceived;
    // Forgets the kept record (a new run starts without one).
    static void ResetPlayerData() { _playerData.reset(); }

    // The back-end; an AndroidNativeDataBehaviour is created on first use.
    std::shared_ptr<PlayerDataBehaviour> Behaviour();
    void SetBehaviour(std::shared_ptr<PlayerDataBehaviour> behaviour) { _behaviour = std::move(behaviour); }

private:
    std::shared_ptr<PlayerDataBehaviour> _behaviour;
    std::shared_ptr<Native::Authentication::AuthenticationManager> _authenticationManager;
    static std::shared_ptr<class PlayerData> _playerData;
};

ENGINE_TYPE(PlayerDataManager, "Services.ConcreteServices.PlayerData.PlayerDataManager").Base<Core::AbstractService>();

}  // namespace Services::ConcreteServices::PlayerData
