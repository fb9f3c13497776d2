#pragma once
// Pets: the player's group they join, their bars, their hunger.
//
// - `OnEntityCreate(player)`: `TamedGroup` becomes the player's group (the player leads it).
// - A `TameComponent` added anywhere joins `_tameComponents` and `_applyComponentList`; one removed or
//   destroyed leaves both and its entity leaves `TamedGroup`.
// - `Run()`, first every new pet: made a root object in "GameScene"; with a move module, the
//   "TameCanvas" bars at (0, agent height - 1, 0) with the player's camera and both full, and a
//   `TransformComponent` (the error "Pet is unreachable" at the zero position); no respawn module; the
//   `Health` (max `MaxHealth`) and `Hunger` (max the row's `Hunger`) decorators, both filled when
//   health is above 0; `SpawnIdComponent` = balance id; member of `TamedGroup`. Then every pet: the
//   bars follow the two fractions; while health is above 0 hunger drops 1 per second,
//   `TamedAnimalHungry` is pushed on each fall below 15 %, and at 0 hunger or less health drops 0.5
//   per second.
// - `SpawnCanvas(name, root, offset)`: a pool copy of that template under `root` (in its scene) at the
//   local `offset`, identity rotation, unit scale; none (with a warning) when there is no template.
#include <cstdint>
#include <string>
#include <vector>

#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "Game/Core/ECS/Components/TameComponent.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "Game/Creatures/SmartAI/Group/AIGroup.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/types/TypeRegistry.h"

namespace Game {

class AITameSystem : public Patterns::ECS::AbstractSystem {
public:
    using AIGroup = Game::Environment::SmartAI::Group::AIGroup;
    using TameComponent = Game::Core::Development::Components::TameComponent;

    static constexpr const char* CanvasName = "TameCanvas";
    static constexpr const char* PetSceneName = "GameScene";
    static constexpr float HungryFraction = 0.15f;
    static constexpr float StarvingHealthPerSecond = 0.5f;

    void Subscribe() override;
    void Unsubscribe() override;
    void OnEntityCreate(Patterns::ECS::GameEntity* entity) override;
    void Run() override;

    AIGroup* GetGroupById(std::int32_t id) const;
    static Engine::SceneObject* SpawnCanvas(const std::string& name, Engine::Transform* root, Engine::Vector3 offset);

    const std::vector<Engine::Ref<TameComponent>>& TameComponents() const { return _tameComponents; }

    Engine::Ref<AIGroup> TamedGroup;  // scene data

private:
    void AddComponent(Patterns::ECS::AbstractComponent* component);
    void RemoveComponent(Patterns::ECS::AbstractComponent* component);
    void Apply(TameComponent& tame);
    void Feed(TameComponent& tame, float dt);

    std::vector<Engine::Ref<TameComponent>> _tameComponents;
    std::vector<Engine::Ref<TameComponent>> _applyComponentList;
    Core::Development::Systems::EntityComponentEvents componentEvents_;
};

ENGINE_TYPE(AITameSystem, "Game.AITameSystem").Base<Patterns::ECS::AbstractSystem>();

}  // namespace Game
