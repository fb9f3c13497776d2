#include "Game/Modules/FarmModule.h"

#include "Game/Core/DataBase/DataBaseManager.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Modules {

Game::Core::Development::Components::GameIdComponent* FarmModule::GameId() {
    Patterns::ECS::GameEntity* entity = Entity();
    return entity ? entity->Get<Game::Core::Development::Components::GameIdComponent>() : nullptr;
}

std::string FarmModule::Key() {
    auto* id = GameId();
    return std::string(FARM_KEY) + (id ? std::to_string(id->HandlerId()) : std::string());
}

bool FarmModule::IsGrowing() {
    if (!GameId()) return false;
    auto prefs = Game::DataBase::DataBaseManager::DataBasePrefs();
    return prefs && prefs->HasKey(Key());
}

ENGINE_TYPE(FarmModule, "Game.Modules.FarmModule")
    .Base<Patterns::Modularity::SerializableMonoModule>()
    .Implements<Pickupable::IReplacableCondition>();

}  // namespace Game::Modules
