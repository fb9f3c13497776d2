/*
 * Builds the display name from preference keys and keeps listeners informed of it. The static
 * methods read and write the keys directly, so all instances share the same names. While enabled,
 * an instance stores each received profile's name as the automatic name and raises OnNameUpdated
 * with the name that results.
 */
#include "Services/ConcreteServices/PlayerData/PlayerNameModel.h"

#include "Services/ConcreteServices/PlayerData/PlayerDataManager.h"
#include "Services/ConcreteServices/PlayerData/PlayerIdentify.h"  // registered with the id and name it holds
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"

namespace Services::ConcreteServices::PlayerData {

void PlayerNameModel::GeneratePlayerId() {
    // Six digits; the upper end is excluded, so 999999 never comes out.
    Engine::Prefs::SetString(PLAYER_ID_KEY, std::to_string(Engine::Random::Range(100000, 999999)));
}

std::string PlayerNameModel::PlayerId() {
    // The id is created on first read and then reused, which keeps the suffix of the display name
    // stable.
    if (!Engine::Prefs::HasKey(PLAYER_ID_KEY)) GeneratePlayerId();
    return Engine::Prefs::GetString(PLAYER_ID_KEY);
}

std::string PlayerNameModel::CustomName() { return Engine::Prefs::GetString(CUSTOM_PLAYER_NAME); }

void PlayerNameModel::SetCustomName(const std::string& name) {
    // Deleting the key matters because IsCustomNameInitialized tests only for its presence; a
    // stored empty string would still count as a custom name.
    if (name.empty())
        Engine::Prefs::DeleteKey(CUSTOM_PLAYER_NAME);
    else
        Engine::Prefs::SetString(CUSTOM_PLAYER_NAME, name);
}

bool PlayerNameModel::IsCustomNameInitialized() { return Engine::Prefs::HasKey(CUSTOM_PLAYER_NAME); }
bool PlayerNameModel::IsAutomaticNameInitialized() { return Engine::Prefs::HasKey(NAME_KEY); }

std::string PlayerNameModel::AutomaticName() {
    if (IsAutomaticNameInitialized()) return Engine::Prefs::GetString(NAME_KEY);
    return CustomName() + "_" + PlayerId();
}

void PlayerNameModel::SetAutomaticName(const std::string& name) { Engine::Prefs::SetString(NAME_KEY, name); }

// The typed name wins, then the received one, then the default. With id 123456, a typed "Ann"
// gives "Ann_123456" and no stored name gives "Survivor_123456"; a received name is returned
// without a suffix.
std::string PlayerNameModel::Name() {
    if (IsCustomNameInitialized()) return CustomName() + "_" + PlayerId();
    if (IsAutomaticNameInitialized()) return AutomaticName();
    return std::string(DEFAULT_PLAYER_NAME) + "_" + PlayerId();
}

void PlayerNameModel::SetName(const std::string& name) {
    SetCustomName(name);
    OnNameUpdated.Raise(Name());
}

void PlayerNameModel::OnEnable() {
    // The event reports only later profiles, so the current one is applied by hand first.
    ProcessPlayerData(PlayerDataManager::PlayerData());
    receivedToken_ = PlayerDataManager::OnPlayerReceived.Add(this, &PlayerNameModel::OnPlayerReceived);
}

void PlayerNameModel::OnDisable() {
    PlayerDataManager::OnPlayerReceived.Remove(receivedToken_);
    receivedToken_ = {};
}

void PlayerNameModel::ProcessPlayerData(const std::shared_ptr<PlayerData>& data) {
    if (!data) return;
    SetAutomaticName(data->DisplayName());
    // Raises the resolved name rather than the received one, since a custom name still takes
    // precedence.
    OnNameUpdated.Raise(Name());
}

}  // namespace Services::ConcreteServices::PlayerData
