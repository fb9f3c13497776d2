// PlayerSpawnController::DataMigrator: the pose of saves older than the spawn record.
#include "CommonCode/Patterns/ParseExtension.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/PlayerSpawn/PlayerSpawnController.h"

namespace Game::PlayerSpawn {

namespace {

constexpr float kEqualSqr = 9.99999944e-11f;

// The legacy key's text; none when the key (or the slot's store) is missing.
std::optional<std::string> Legacy(const char* key) {
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    if (!prefs || !prefs->HasKey(key)) return std::nullopt;
    return prefs->GetKey<std::string>(key);
}

// A text that cannot be parsed gives the zero vector (the parser logs why).
Engine::Vector3 Parse(const std::string& text) {
    try {
        return Patterns::ParseExtension::ToVector3(text);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
        return {};
    }
}

}  // namespace

PlayerSpawnController::DataMigrator::DataMigrator(std::shared_ptr<PlayerSpawnData> data,
                                                  const Engine::Vector3& defaultPosition)
    : _data(std::move(data)), _defaultPosition(defaultPosition) {}

bool PlayerSpawnController::DataMigrator::HasRespawnPoint() const {
    if (!_data) return false;
    return _data->PlayerPosition.SqrMagnitude() >= kEqualSqr || _data->PlayerRotation.SqrMagnitude() >= kEqualSqr;
}

Engine::Vector3 PlayerSpawnController::DataMigrator::SpawnPosition() const {
    const auto position = Legacy("PlayerPosition");
    return position ? Parse(*position) : _defaultPosition;
}

void PlayerSpawnController::DataMigrator::Migrate() {
    if (!_data) return;
    const auto rotation = Legacy("PlayerRotation");
    _data->PlayerPosition = SpawnPosition();
    if (rotation && !rotation->empty()) _data->PlayerRotation = Parse(*rotation);
}

}  // namespace Game::PlayerSpawn
