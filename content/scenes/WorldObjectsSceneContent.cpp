/*
 * Sets up the game scene's entity systems and a few world objects, and reports on them in one line
 * of text. BuildGameScene puts the systems on the shared systems object and lets the runner
 * collect them; only then does it create the prefab collection, the analytics modules and the
 * objects. The drop counter, the module list and the followed bus are process-wide, so they
 * outlast a scene and are reset or replaced by each build. Summary combines the counter with the
 * live objects and the drop system.
 */
#include "WorldObjectsSceneContent.h"

#include <memory>
#include <vector>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "CommonCode/Scriptable/AudioEvents/ScriptableAudioRandom.h"
#include "Game/Core/BuildSystem/BuildObjectComponent.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Systems/BalanceSystem.h"
#include "Game/Core/ECS/Systems/BattleSoundSystem.h"
#include "Game/Core/ECS/Systems/BuildingSelectionSystem.h"
#include "Game/Core/ECS/Systems/BuildingSystem.h"
#include "Game/Core/ECS/Systems/DropSystem.h"
#include "Game/Core/ECS/Systems/EntityPrefabsCollection.h"
#include "Game/Core/ECS/Systems/RespawnSystem.h"
#include "Game/Core/ECS/Systems/SpawnSystem.h"
#include "Game/Core/ECS/Systems/UpgradeSystem.h"
#include "Game/Environment/Effector/DissolveEffector.h"
#include "Game/Creatures/SmartAI/SmartAI.h"
#include "Game/Environment/EnvironmentObject.h"
#include "Wrappers/Analytics/AnalyticsService.h"
#include "Wrappers/Analytics/AnalyticsController.h"
#include "Wrappers/Analytics/Modules/BattleAnalyticsModule.h"
#include "Wrappers/Analytics/Modules/DropAnalyticsModule.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace Content::Scenes {

using namespace Game::Core::Development;
using Game::Environment::EnvironmentObject;

namespace {

// Ids of the world objects (unique across the game's scenes).
constexpr std::int32_t kFirstId = 7001;

// Holds the modules between builds, so that FollowAnalytics can unsubscribe the old pair before it
// makes a new one.
std::vector<std::shared_ptr<Wrappers::Analytics::IAnalyticsModule>>& AnalyticsModules() {
    static std::vector<std::shared_ptr<Wrappers::Analytics::IAnalyticsModule>> modules;
    return modules;
}

int drops = 0;
Engine::EventToken dropCounter;

// The root and bus the modules follow: a root destroyed since (a second runtime in the process)
// took its bus with it, and there is nothing to leave.
Engine::Ref<Architecture::Core::AbstractArchitectureManager> followedRoot;
// A plain pointer that does not keep the bus alive. FollowAnalytics only compares it, and only
// after followedRoot has shown that the root still exists.
Architecture::EventManager::EventManager* followedBus = nullptr;

// The battle and drop reports, on the root's bus, once per run (a new game scene takes them over).
void FollowAnalytics() {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    auto* bus = root ? root->EventManager() : nullptr;
    auto* followed = followedRoot.Get();
    // The old modules are unsubscribed only while their root lives and still has the same bus;
    // otherwise they could reach into a bus that is gone. The list is cleared in either case.
    if (followed && followed->EventManager() == followedBus)
        for (const auto& module : AnalyticsModules()) module->Unsubscribe();
    AnalyticsModules().clear();
    followedRoot = root;
    followedBus = bus;
    // Without a root or a bus the list stays empty and followedBus is null, so the next build has
    // nothing to leave.
    if (!bus) return;
    auto& behaviour = Wrappers::Analytics::AnalyticsController::Instance()->Behaviour();
    AnalyticsModules().push_back(std::make_shared<Wrappers::Analytics::BattleAnalyticsModule>(behaviour, bus));
    AnalyticsModules().push_back(std::make_shared<Wrappers::Analytics::DropAnalyticsModule>(behaviour, bus));
    for (const auto& module : AnalyticsModules()) module->Subscribe();
}

// The name doubles as the balance id and, for a dissolving object, as the material's name, so
// renaming an object here changes its balance id too. The entity component goes on last, after the
// ids and the dissolve parts, and is what the caller gets back.
template <class E = Patterns::ECS::GameEntity>
E* WorldObject(const std::string& name, const Engine::Vector3& position, std::int32_t id, bool dissolves) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    object->GetTransform().SetPosition(position);
    object->AddComponent<Components::GameIdComponent>()->SetHandlerId(id);
    object->AddComponent<Components::BalanceIdComponent>()->SetBalanceId(name);
    if (dissolves) {
        // Each call makes its own material, so two dissolving objects do not share one. The
        // renderer is in place before the effector is added and reset.
        object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(
            {std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"), name)});
        object->AddComponent<Game::Environment::Effector::DissolveEffector>()->Reset();
    }
    return object->AddComponent<E>();
}

}  // namespace

// Needs scene.systems and scene.runner to be non-null, as both are dereferenced at once.
void WorldObjectsSceneContent::BuildGameScene(const GameSceneContext& scene) {
    Engine::SceneObject& systems = *scene.systems;
    Patterns::ECS::SystemsManager& runner = *scene.runner;
    systems.AddComponent<Systems::BalanceSystem>();
    systems.AddComponent<Systems::UpgradeSystem>();
    systems.AddComponent<Systems::BuildingSystem>();
    systems.AddComponent<Systems::BuildingSelectionSystem>();
    auto* sounds = systems.AddComponent<Systems::BattleSoundSystem>();
    sounds->_defaultAudio = std::make_shared<SciptableObjects::AudioEvents::ScriptableAudioRandom>("HitWood");
    sounds->_defaultAudioStone = std::make_shared<SciptableObjects::AudioEvents::ScriptableAudioRandom>("HitStone");
    sounds->_defaultAudioPlayer = std::make_shared<SciptableObjects::AudioEvents::ScriptableAudioRandom>("HitPlayer");
    sounds->InitializeEditor();
    auto* dropSystem = systems.AddComponent<Systems::DropSystem>();
    auto* spawn = systems.AddComponent<Systems::SpawnSystem>();
    systems.AddComponent<Systems::RespawnSystem>();
    // Runs after the last system is added; a system added further down would not be on the object
    // yet when the runner collects.
    runner.Collect();

    spawn->_prefabsCollection =
        Engine::SceneObject::Create("EntityPrefabs")->AddComponent<Systems::EntityPrefabsCollection>();
    FollowAnalytics();

    WorldObject<EnvironmentObject>("OakTree", {4.0f, 0.0f, 6.0f}, kFirstId, true);
    WorldObject<EnvironmentObject>("Rock", {-4.0f, 0.0f, 6.0f}, kFirstId + 1, true);
    WorldObject<EnvironmentObject>("MushroomPatch", {2.0f, 0.0f, 3.0f}, kFirstId + 2, false);
    // The wall is a plain GameEntity, so Summary, which looks for EnvironmentObject, does not list
    // it.
    auto* wall = WorldObject("CaneWall", {0.0f, 0.0f, 10.0f}, kFirstId + 4, false);
    wall->Owner()->AddComponent<Game::BuildSystem::BuildObjectComponent>();

    // The count restarts with each build. The event belongs to the class, not to one object, so a
    // single handler serves the three environment objects made above.
    drops = 0;
    dropCounter = EnvironmentObject::OnDropProcessed().Add(dropSystem, [](Patterns::ECS::GameEntity*) { ++drops; });
}

// Gives an empty string when there is no current runtime or no drop system; the runtime is tested
// first because the search below needs one.
std::string WorldObjectsSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent() || !Systems::DropSystem::Instance()) return {};
    std::string names;
    int count = 0;
    for (auto* object : Engine::Runtime::Current().FindObjectsOfType<EnvironmentObject>()) {
        if (dynamic_cast<Game::Environment::SmartAI::SmartAI*>(object)) continue;  // the creatures line lists them
        // The count is still 0 for the first name, which therefore gets no comma before it.
        names += (count++ ? ", " : "") + object->Owner()->Name();
    }
    return "  world objects: " + std::to_string(count) + " (" + names + "), drop modules " +
           std::to_string(Systems::DropSystem::Instance()->DropModules().size()) + ", drops " + std::to_string(drops) +
           "\n";
}

}  // namespace Content::Scenes
