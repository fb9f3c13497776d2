/*
 * Takes tame components in through component events and turns each into a working pet on the next
 * Run. The event handlers only keep the two lists; the setup in Apply waits for Run, which empties
 * the list of new components before it feeds the pets. Apply creates the stat decorators that Feed
 * reads and drains, so a component is fed only once it has them. TamedGroup is shared by all of
 * this: the player takes it over on creation, Apply adds pets to it and RemoveComponent takes them
 * out.
 */
#include "Game/Creatures/SmartAI/AITameSystem.h"

#include <algorithm>
#include <memory>

#include "Architecture/EventManager/EventManager.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "Game/Character/Humanoid/CameraController.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/ECS/Components/AIBalanceComponent.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Components/GroupComponent.h"
#include "Game/Core/ECS/Components/HealthComponent.h"
#include "Game/Core/ECS/Components/HungerComponent.h"
#include "Game/Core/ECS/Components/RespawnModule.h"
#include "Game/Core/ECS/Components/SpawnIdComponent.h"
#include "Game/Core/ECS/Components/TransformComponent.h"
#include "Game/Creatures/SmartAI/Modules/AIGroupMember.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIMove.h"
#include "Game/Creatures/SmartAI/TamedAnimalHungry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scenes/Templates.h"
#include "engine/time/Time.h"

namespace Game {

using namespace Game::Core::Development::Components;
using Game::Environment::SmartAI::StatDecorator;
using Patterns::ECS::GameEntity;
namespace Modules = Game::Environment::SmartAI::Modules;

void AITameSystem::Subscribe() {
    componentEvents_.Subscribe(this, &AITameSystem::AddComponent, &AITameSystem::RemoveComponent);
}

void AITameSystem::Unsubscribe() { componentEvents_.Unsubscribe(); }

void AITameSystem::OnEntityCreate(GameEntity* entity) {
    auto* player = dynamic_cast<Game::Player::PlayerObject*>(entity);
    if (!player) return;
    if (AIGroup* group = TamedGroup.Get())
        group->SetPlayerGroup(player);
    else
        Engine::Debug::LogError("[AITameSystem] No tamed group: pets have no group", this);
}

// The id is ignored: there is one group here, and the result is null while TamedGroup is unset.
AITameSystem::AIGroup* AITameSystem::GetGroupById(std::int32_t /*id*/) const { return TamedGroup.Get(); }

void AITameSystem::AddComponent(Patterns::ECS::AbstractComponent* component) {
    auto* tame = dynamic_cast<TameComponent*>(component);
    if (!tame) return;
    const Engine::Ref<TameComponent> ref(tame);
    // A component reported twice is kept once; a second entry would set the pet up twice and drain
    // its hunger twice per frame.
    if (std::find(_tameComponents.begin(), _tameComponents.end(), ref) != _tameComponents.end()) return;
    _tameComponents.push_back(ref);
    _applyComponentList.push_back(ref);
}

void AITameSystem::RemoveComponent(Patterns::ECS::AbstractComponent* component) {
    auto* tame = dynamic_cast<TameComponent*>(component);
    if (!tame) return;
    const Engine::Ref<TameComponent> ref(tame);
    std::erase(_tameComponents, ref);
    // Leaving this list too means that a component removed before the next Run is not set up after
    // it is gone.
    std::erase(_applyComponentList, ref);
    if (AIGroup* group = TamedGroup.Get()) group->RemoveMember(tame->Entity());
}

Engine::SceneObject* AITameSystem::SpawnCanvas(const std::string& name, Engine::Transform* root,
                                               Engine::Vector3 offset) {
    // Has is asked before the pool is touched, so an unknown name ends in a warning and null,
    // which Apply takes as a pet without bars.
    if (!root || !Engine::Templates::HasCurrent() || !Engine::Templates::Current().Has(name)) {
        Engine::Debug::LogWarning("[AITameSystem] No pool entry " + name + ": the pet has no bars");
        return nullptr;
    }
    Engine::SceneObject* copy = Patterns::Pool::SmartPool::Instance()->Spawn(name);
    if (!copy) return nullptr;
    if (Engine::Scene* scene = root->Owner()->GetScene(); scene && copy->GetScene() != scene) {
        // The copy is detached first, so that it changes scene as a root object and not as the
        // child of something in the old scene.
        copy->GetTransform().SetParent(nullptr);
        Engine::Runtime::Current().MoveObjectToScene(copy, scene);
    }
    Engine::Transform& transform = copy->GetTransform();
    // The local values are all written after the parenting, so whatever pose the pooled copy had
    // before does not show.
    transform.SetParent(root, false);
    transform.SetLocalPosition(offset);
    transform.SetLocalRotation(Engine::Quaternion::Identity());
    transform.SetLocalScale(Engine::Vector3::One());
    return copy;
}

void AITameSystem::Run() {
    // The list is taken over whole, so a component added while Apply runs lands in the emptied
    // member list and waits for the next Run. The clear is needed because a moved-from vector has
    // no guaranteed content.
    const auto fresh = std::move(_applyComponentList);
    _applyComponentList.clear();
    for (const auto& ref : fresh)
        if (TameComponent* tame = ref.Get()) Apply(*tame);
    const float dt = Engine::Time::Delta();
    // Iterates over a copy, since Feed pushes an event and changes health, and a handler that adds
    // or removes a tame component would otherwise invalidate the loop. Refs that no longer resolve
    // are skipped.
    for (const auto& ref : std::vector<Engine::Ref<TameComponent>>(_tameComponents))
        if (TameComponent* tame = ref.Get()) Feed(*tame, dt);
}

void AITameSystem::Apply(TameComponent& tame) {
    GameEntity* entity = tame.Entity();
    if (!entity) return;
    Engine::SceneObject* object = entity->Owner();
    // The scene move comes before the bars are made, because SpawnCanvas puts them in the scene
    // its root is in at that moment.
    object->GetTransform().SetParent(nullptr);
    Engine::Runtime& runtime = Engine::Runtime::Current();
    if (Engine::Scene* scene = runtime.FindScene(PetSceneName); scene && object->GetScene() != scene)
        runtime.MoveObjectToScene(object, scene);

    auto* move = entity->Get<Modules::SmartAIMove>();
    if (move) {
        Engine::NavMeshAgent* agent = move->NavAgent();
        // The offset is the agent's height less 1: a height of 2.5 puts the bars at 1.5 above the
        // pet's origin, and without an agent they sit at -1.
        const float height = agent ? agent->Height() : 0.0f;
        if (Engine::SceneObject* canvas =
                SpawnCanvas(CanvasName, &entity->GetTransform(), {0.0f, height - 1.0f, 0.0f})) {
            auto* bars = canvas->GetComponent<Scripts::Game::UI::SmartAITameUIController>();
            tame.SetTameUIController(bars);
            // The camera stays null when there is no player or no humanoid controller yet, and
            // Init is still called with it.
            Engine::Camera* camera = nullptr;
            if (auto* player = Game::Player::PlayerObject::Instance())
                if (auto* controller = player->HumanoidController.Get())
                    camera = controller->CameraController().Camera();
            if (bars) bars->Init(camera, 1.0f, 1.0f);
        }
    }
    if (entity->Get<RespawnModule>()) entity->Destroy<RespawnModule>();
    if (move) {
        auto* transform = entity->Get<TransformComponent>();
        // Only a newly made component copies the object's pose; one that exists already keeps the
        // position and rotation it holds.
        if (!transform) {
            transform = entity->GetOrCreate<TransformComponent>();
            transform->SetPosition(entity->GetTransform().Position());
            transform->SetRotation(entity->GetTransform().Rotation());
        }
        if (transform->Position() == Engine::Vector3{}) Engine::Debug::LogError("Pet is unreachable", entity);
    }

    auto* handler = entity->Get<BalanceHandlerComponent>();
    const auto& source = handler ? handler->SourceBalance() : nullptr;
    auto* behaviour = entity->Get<AIBalanceComponent>();
    const auto& row = behaviour ? behaviour->BehaviourBalance() : nullptr;
    // Without a balance record the maximum is 0, for health and hunger alike.
    tame.SetHealth(std::make_shared<StatDecorator>(entity->GetOrCreate<HealthComponent>(),
                                                   source ? static_cast<float>(source->MaxHealth()) : 0.0f));
    tame.SetHunger(std::make_shared<StatDecorator>(entity->GetOrCreate<HungerComponent>(),
                                                   row ? static_cast<float>(row->Hunger()) : 0.0f));
    // Only a living pet is filled up. One that comes in with health at 0 keeps both values, so the
    // setup does not revive it.
    if (tame.Health()->Value() > 0.0f) {
        tame.Health()->SetValue(tame.Health()->MaxValue());
        tame.Hunger()->SetValue(tame.Hunger()->MaxValue());
    }
    entity->GetOrCreate<SpawnIdComponent>()->SetSpawnId(entity->BalanceId());

    AIGroup* group = TamedGroup.Get();
    // The group comes last, so a pet without one still has its bars, stats and spawn id and is fed
    // like the others.
    if (!group) {
        Engine::Debug::LogError("[AITameSystem] No tamed group: the pet joins none", entity);
        return;
    }
    entity->GetOrCreate<GroupComponent>()->SetGroupId(group->GameId());
    entity->GetOrCreate<Modules::AIGroupMember>()->SetGroup(group);
    group->AddMember(entity);
}

void AITameSystem::Feed(TameComponent& tame, float dt) {
    const auto& health = tame.Health();
    const auto& hunger = tame.Hunger();
    if (!health || !hunger) return;
    // The bars are written before the check for death, so a dead pet's bars still show its final
    // values. They are also written before this frame's drain and so trail it by one frame.
    if (auto* bars = tame.TameUIController().Get()) {
        bars->SetHealth(health->Percents());
        bars->SetHunger(hunger->Percents());
    }
    if (health->Value() <= 0.0f) return;
    const float before = hunger->Percents();
    hunger->SetValue(hunger->Value() - dt);
    const float after = hunger->Percents();
    // Comparing both sides of the step pushes the event once per fall, not on every frame below
    // the mark. With a maximum of 200 the mark is 30: a step from 30.01 to 29.99 pushes it, the
    // next from 29.99 does not, and it can come again only after hunger has risen to 30 or more.
    if (before >= HungryFraction && after < HungryFraction) {
        GameEntity* entity = tame.Entity();
        auto* handler = entity ? entity->Get<BalanceHandlerComponent>() : nullptr;
        const auto& source = handler ? handler->SourceBalance() : nullptr;
        if (auto* bus = Core::Development::Systems::RootEventManager())
            bus->PushEvent(TamedAnimalHungry(source ? source->DisplayName() : std::string()));
    }
    // Reads hunger after the drain, so starving begins in the same frame that hunger runs out. A
    // frame of 0.02 s then costs 0.01 health.
    if (hunger->Percents() <= 0.0f) health->SetValue(health->Value() - StarvingHealthPerSecond * dt);
}

}  // namespace Game
