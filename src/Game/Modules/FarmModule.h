#pragma once
// A farm plot: a module of the plot's entity that hosts its options and holds whether something grows.
// Growth is the slot key "FARMING_TIME" + the entity's persistent id in the slot's key-value store: the
// key exists exactly while something grows or waits to be gathered.
//
// - IsGrowing(): the entity has a GameIdComponent and the key exists (false while no slot is open).
// - As a replace condition: IsEmpty() = not growing, so the plot is taken back, moved or picked up only
//   while empty; OnGameDestroy() does nothing.
// Planting, the growth display and the harvest come with the plot's own options.
#include <string>
#include <vector>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Modularity/LogicComponentManager.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/Interaction/InteractableModule.h"
#include "Game/Modules/Pickupable/IReplacableCondition.h"

namespace Game::Modules {

class FarmModule : public Patterns::Modularity::LogicComponentManager<Game::Interaction::InteractableModule,
                                                                      Patterns::ECS::GameEntity>,
                   public Pickupable::IReplacableCondition {
public:
    static constexpr const char* FARM_KEY = "FARMING_TIME";

    // The items the plot accepts (scene data).
    std::vector<std::string> PossibleNames{"Seeds"};

    // The entity's id component, or none.
    Game::Core::Development::Components::GameIdComponent* GameId();
    // FARM_KEY + the id in decimal ("FARMING_TIME1234").
    std::string Key();
    bool IsGrowing();

    bool IsEmpty() override { return !IsGrowing(); }
    void OnGameDestroy() override {}
};

}  // namespace Game::Modules
