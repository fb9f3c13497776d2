#pragma once
// The player's stable id on the device and the display name derived from it, kept in the device
// preferences (shared by all save slots):
//   "PLAYER_ID_KEY"      the six-digit id, made once on first read (100000 .. 999998)
//   "CUSTOM_PLAYER_NAME" the name the player typed (deleted when set empty)
//   "PLAYER_NAME"        the last display name received with the player data
// As a scene component it follows PlayerDataManager's profile while enabled.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::PlayerData {

class PlayerData;

class PlayerNameModel : public Engine::Component {
public:
    static constexpr const char* DEFAULT_PLAYER_NAME = "Survivor";
    static constexpr const char* PLAYER_ID_KEY = "PLAYER_ID_KEY";
    static constexpr const char* CUSTOM_PLAYER_NAME = "CUSTOM_PLAYER_NAME";
    static constexpr const char* NAME_KEY = "PLAYER_NAME";

    static std::string PlayerId();
    static std::string CustomName();
    static void SetCustomName(const std::string& name);
    static bool IsCustomNameInitialized();
    static bool IsAutomaticNameInitialized();
    static std::string AutomaticName();
    static void SetAutomaticName(const std::string& name);
    static std::string Name();

    void SetName(const std::string& name);
    std::string GetName() const { return Name(); }

    Engine::Event<const std::string&> OnNameUpdated;

    void OnEnable() override;
    void OnDisable() override;

private:
    static void GeneratePlayerId();
    void ProcessPlayerData(const std::shared_ptr<PlayerData>& data);
    void OnPlayerReceived(std::shared_ptr<PlayerData> data) { ProcessPlayerData(data); }
    Engine::EventToken receivedToken_;
};

ENGINE_TYPE(PlayerNameModel, "Services.ConcreteServices.PlayerData.PlayerNameModel");

}  // namespace Services::ConcreteServices::PlayerData
