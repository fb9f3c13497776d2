#include "CreatureSceneContent.h"

#include <map>
#include <utility>
#include <memory>
#include <vector>

#include "CombatSceneContent.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Game/Core/ECS/Components/BehaviourComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Components/HealthComponent.h"
#include "Game/Core/ECS/Components/LookPointComponent.h"
#include "Game/Core/ECS/Systems/AIGroupSystem.h"
#include "Game/Core/ECS/Systems/AIMoveSystem.h"
#include "Game/Core/ECS/Systems/AISystem.h"
#include "Game/Creatures/SmartAI/SmartAI.h"
#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"

namespace Content::Scenes {

namespace {

using namespace Game::Core::Development;
using Game::Environment::SmartAI::SmartAI;
using Game::Environment::SmartAI::Group::AIGroup;

struct Kind {
    const char* name;
    float agentRadius;
    Engine::Vector3 size;  // the collider's
};
const Kind kKinds[] = {
    {"Rabbit", 0.3f, {0.4f, 0.4f, 0.6f}},
    {"Wolf", 0.5f, {0.6f, 0.9f, 1.4f}},
    {"Donkey", 0.5f, {0.8f, 1.5f, 1.8f}},
    {"Crab", 0.3f, {0.6f, 0.3f, 0.5f}},
};

// Every parameter the creature states read or write.
const std::pair<const char*, Engine::AnimatorParameterType> kParameters[] = {
    {"Speed", Engine::AnimatorParameterType::Float},    {"HumanoidId", Engine::AnimatorParameterType::Int},
    {"AttackType", Engine::AnimatorParameterType::Int}, {"AttackTrigger", Engine::AnimatorParameterType::Trigger},
    {"MoveRandom", Engine::AnimatorParameterType::Int}, {"IsBlock", Engine::AnimatorParameterType::Bool},
    {"IsTaunt", Engine::AnimatorParameterType::Bool},   {"HitReaction", Engine::AnimatorParameterType::Trigger},
    {"IsDead", Engine::AnimatorParameterType::Bool},
};

void BuildCreature(Engine::SceneObject& root, const Kind& kind) {
    root.AddComponent<Components::GameIdComponent>();
    root.AddComponent<Components::BalanceIdComponent>()->SetBalanceId(kind.name);
    root.AddComponent<Engine::BoxCollider>()->SetSize(kind.size);
    root.AddComponent<Components::HealthComponent>();
    root.AddComponent<Game::CombatSystem::DamageReceiver>()->_damagableList = CombatSceneContent::ReceiverList();
    auto* agent = root.AddComponent<Engine::NavMeshAgent>();
    agent->SetSpeed(0.0f);
    agent->SetRadius(kind.agentRadius);
    root.AddComponent<Game::Environment::SmartAI::Modules::SmartAIMove>();
    root.AddComponent<Components::LookPointComponent>();
    auto* animator = root.AddComponent<Engine::Animator>();
    for (const auto& [name, type] : kParameters) animator->AddParameter(name, type);
    animator->AddLayer("Upper", 1.0f, "Default");
    Engine::AnimatorStateScript taunt;
    taunt.trigger = "IsTaunt";
    taunt.layer = 0;
    taunt.state = "Taunt";
    taunt.duration = 1.0f;
    animator->AddStateScript(std::move(taunt));
    root.AddComponent<SmartAI>();
}

// A creature of `kind` at `at` with its game id, built as its template is. Placed creatures are scene
// objects of the scene being built (their hooks run with the scene's, after the ground's navigation
// source has registered), not copies made at once.
Engine::SceneObject* Place(const std::string& kind, std::int32_t id, const Engine::Vector3& at) {
    for (const Kind& k : kKinds) {
        if (kind != k.name) continue;
        Engine::SceneObject* object = Engine::SceneObject::Create(kind);
        object->GetTransform().SetPosition(at);
        BuildCreature(*object, k);
        object->GetComponent<Components::GameIdComponent>()->SetHandlerId(id);
        return object;
    }
    Engine::Debug::LogError("[CreatureSceneContent] No creature kind " + kind);
    return nullptr;
}

}  // namespace

void CreatureSceneContent::RegisterTemplates(Engine::Templates& templates) {
    for (const Kind& kind : kKinds)
        if (!templates.Has(kind.name))
            templates.Register(kind.name, [&kind](Engine::SceneObject& root) { BuildCreature(root, kind); });
}

void CreatureSceneContent::BuildSystems(const GameSceneContext& scene) {
    Engine::SceneObject& systems = *scene.systems;
    auto* ai = systems.AddComponent<Systems::AISystem>();
    ai->_behaviourTemplate = std::make_shared<Systems::AISystem::Behaviour>(BehaviourTemplateName);
    systems.AddComponent<Systems::AIMoveSystem>();
    systems.AddComponent<Systems::AIGroupSystem>();
    if (Engine::Templates::HasCurrent()) RegisterTemplates(Engine::Templates::Current());
}

void CreatureSceneContent::BuildGameScene(const GameSceneContext& /*scene*/) {
    Place("Rabbit", 9001, {30.0f, 0.0f, -2.0f});
    Place("Rabbit", 9002, {32.0f, 0.0f, -4.0f});
    Place("Rabbit", 9003, {34.0f, 0.0f, -2.0f});
    Place("Donkey", 9020, {0.0f, 0.0f, 20.0f});
    Place("Crab", 9021, {0.0f, 0.0f, -92.0f});
    Place("Crab", 9022, {4.0f, 0.0f, -93.0f});
}

void CreatureSceneContent::BuildIslandNorth(const Engine::Vector3& centre) {
    std::vector<Engine::SceneObject*> wolves = {
        Place("Wolf", 9011, centre + Engine::Vector3(-20.0f, 0.0f, 30.0f)),
        Place("Wolf", 9012, centre + Engine::Vector3(-18.0f, 0.0f, 32.0f)),
        Place("Wolf", 9013, centre + Engine::Vector3(-22.0f, 0.0f, 33.0f)),
    };
    Engine::SceneObject* pack = Engine::SceneObject::Create("WolfPack");
    pack->GetTransform().SetPosition(centre + Engine::Vector3(-20.0f, 0.0f, 31.0f));
    pack->AddComponent<Components::GameIdComponent>()->SetHandlerId(9010);
    auto* group = pack->AddComponent<AIGroup>();
    for (Engine::SceneObject* wolf : wolves)
        if (wolf) group->_grouped.emplace_back(wolf->GetComponent<SmartAI>());
    if (!group->_grouped.empty()) group->_leader = group->_grouped.front();
    pack->AddComponent<Patterns::ECS::GameEntity>();
}

std::string CreatureSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    auto* ai = Engine::Runtime::Current().FindObjectOfType<Systems::AISystem>();
    if (!ai) return {};
    std::map<std::string, int> kinds;
    int count = 0, withBehaviour = 0, withMove = 0;
    for (SmartAI* creature : Engine::Runtime::Current().FindObjectsOfType<SmartAI>()) {
        ++count;
        ++kinds[creature->BalanceId()];
        if (auto* component = creature->Get<Components::BehaviourComponent>(); component && component->Behaviour())
            ++withBehaviour;
        if (creature->Move()) ++withMove;
    }
    std::string text = "  creatures: " + std::to_string(count) + " (";
    bool first = true;
    for (const auto& [kind, n] : kinds) {
        text += (first ? "" : ", ") + kind + " " + std::to_string(n);
        first = false;
    }
    text += "), " + std::to_string(withBehaviour) + " with behaviour, " + std::to_string(withMove) +
            " with a move module; groups: ";
    std::string groups;
    if (auto* system = Engine::Runtime::Current().FindObjectOfType<Systems::AIGroupSystem>())
        for (const auto& ref : system->Groups()) {
            AIGroup* group = ref.Get();
            if (!group) continue;
            Patterns::ECS::GameEntity* leader = group->Leader();
            auto* leaderId = leader ? leader->Get<Components::GameIdComponent>() : nullptr;
            groups += (groups.empty() ? "" : ", ") + group->Owner()->Name() + " " +
                      std::to_string(group->Grouped().size()) + " members, leader " +
                      (leader ? leader->BalanceId() + "#" + std::to_string(leaderId ? leaderId->HandlerId() : 0)
                              : std::string("none"));
        }
    return text + (groups.empty() ? "none" : groups) + "\n";
}

}  // namespace Content::Scenes
