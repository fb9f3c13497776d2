/*
 * Builds the creatures of the game scene, the systems that drive them and the text reports about
 * them. A small table of kinds feeds one building function, which serves both the registered
 * templates and the creatures placed by hand. BuildSystems has to run before BuildGameScene,
 * because it registers the templates that the later steps look up. Pet events are counted in one
 * file-wide record, which BuildSystems clears and the pet summary reads. The reports search the
 * current runtime for live objects and read saved rows from the databases.
 */
#include "CreatureSceneContent.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>
#include <memory>
#include <vector>

#include "CombatSceneContent.h"
#include "CreatureBehaviourContent.h"
#include "Game/Character/Humanoid/StaminaModule.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Drop/DropInteraction.h"
#include "Game/Core/Interaction/CompositeInteractionModule.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Game/Core/ECS/Components/BehaviourComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Components/HealthComponent.h"
#include "Game/Core/ECS/Components/LookPointComponent.h"
#include "Game/Core/ECS/Systems/AIGroupSystem.h"
#include "Game/Core/ECS/Systems/AIMoveSystem.h"
#include "Game/Core/ECS/Systems/AISystem.h"
#include "CommonCode/Portable/GameConditions/TriggerEnterCondition.h"
#include "Game/Character/Player/Attack/AttackAnimatorListener.h"
#include "Game/Core/ECS/Components/ConstantInstanceID.h"
#include "Game/Core/ECS/Components/TameComponent.h"
#include "Game/Creatures/SmartAI/AITameManager.h"
#include "Game/Creatures/SmartAI/AITameSystem.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/RideInteraction.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/RideModule.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/SummonModule.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/TameFedEvent.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "Game/Core/ECS/Systems/EntityPrefabsCollection.h"
#include "Game/Core/ECS/Systems/SpawnSystem.h"
#include "Game/GlobalMap/TrackingList.h"
#include "Game/GlobalMap/TrackingObject.h"
#include "engine/scenes/Templates.h"
#include "Game/Creatures/SmartAI/Group/SmartAIGroup.h"
#include "Game/Creatures/SmartAI/Modules/InvulModule.h"
#include "Game/Creatures/SmartAI/SmartAI.h"
#include "Game/Creatures/SmartAI/SmartAISaveData.h"
#include "Game/Creatures/SmartAI/UI/SmartAITameUIController.h"
#include "Game/Environment/Effector/MeshEffectCrossFade.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/text/Invariant.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Content::Scenes {

namespace {

using namespace Game::Core::Development;
using Game::Environment::SmartAI::SmartAI;
using Game::Environment::SmartAI::Group::AIGroup;

using Game::Environment::SmartAI::Group::SmartAIGroup;

// One row of the kind table. The name serves as template name, balance id and object name at once,
// and the code below also compares it with literals to give single kinds their extras. Renaming a
// kind means changing those comparisons too.
struct Kind {
    const char* name;
    float agentRadius;
    Engine::Vector3 size;  // the collider's
    const char* weapon;    // the attack collider's object; none: no attack
    // How far ahead of the creature's centre its attack collider reaches: its longest attack row's
    // `AttackDistance` plus the agent's stopping distance (0.2), where the attack state stops it.
    float reach;
};
// The registered template builders keep references to these rows, so the table must live as long
// as the program. The rabbit has no weapon, and its reach of 0 is never read.
const Kind kKinds[] = {
    {"Rabbit", 0.3f, {0.4f, 0.4f, 0.6f}, nullptr, 0.0f},
    {"Wolf", 0.5f, {0.6f, 0.9f, 1.4f}, "Teeth", 1.8f},
    {"Donkey", 0.5f, {0.8f, 1.5f, 1.8f}, "Hooves", 1.7f},
    {"Crab", 0.3f, {0.6f, 0.3f, 0.5f}, "Claw", 1.2f},
};

// The attack clip of layer 1: its hit window, and for the wolf's lunge a window of invulnerability.
constexpr float AttackDuration = 0.8f;
// The hit window lies inside the clip: the attack collider's events come at 0.3 and 0.55, with a
// duration of 0.8.
constexpr float HitOpen = 0.3f;
constexpr float HitClose = 0.55f;
constexpr float InvulOpen = 0.1f;
constexpr float InvulClose = 0.5f;

// Gives a creature its attack: a trigger box on a child object, the listener for the clip's events
// on the root and the scripted clip itself. The clip names a trigger parameter and a layer, so
// BuildCreature adds both to the animator before it calls this. A kind without a weapon is left
// untouched.
void AddAttack(Engine::SceneObject& root, Engine::Animator& animator, const Kind& kind) {
    if (!kind.weapon) return;
    Engine::SceneObject* weapon = Engine::CreateChild(root, kind.weapon);
    // From the body's front to its reach.
    const float front = kind.size.z * 0.5f;
    // The box starts at the body's front face and ends at the reach. For the wolf, front is 1.4 /
    // 2 = 0.7 and depth is 1.8 - 0.7 = 1.1, so the centre lies at 0.7 + 0.55 = 1.25 and the box
    // spans 0.7 to 1.8. The minimum of 0.3 keeps the box from becoming flat or negative if a
    // kind's reach hardly passes its body.
    const float depth = std::max(0.3f, kind.reach - front);
    weapon->GetTransform().SetLocalPosition({0.0f, kind.size.y * 0.5f, front + depth * 0.5f});
    // The collider has to be on the object before the condition below is reset, since that is when
    // the condition collects it.
    auto* trigger = weapon->AddComponent<Engine::BoxCollider>();
    trigger->SetSize({0.4f, 0.4f, depth});
    trigger->SetIsTrigger(true);
    // its colliders, as authoring fills them when the condition is added
    weapon->AddComponent<Patterns::Portable::GameConditions::TriggerEnterCondition>()->Reset();
    root.AddComponent<Game::Attack::AttackAnimatorListener>();
    const bool lunge = std::string_view(kind.name) == "Wolf";
    Engine::AnimatorStateScript attack;
    attack.trigger = "AttackTrigger";
    attack.layer = 1;
    attack.state = "Attack";
    attack.duration = AttackDuration;
    attack.events = {{"OnAttackEnable", 0, 0.0f, {}, HitOpen}, {"OnAttackDisable", 0, 0.0f, {}, HitClose}};
    // Only the wolf gets the two extra events, together with the module and the cross-fade effect
    // that go with them. Another kind would need all of these, not the events alone.
    if (lunge) {
        attack.events.insert(attack.events.begin(), {"OnInvulEnable", 0, 0.0f, {}, InvulOpen});
        attack.events.push_back({"OnInvulDisable", 0, 0.0f, {}, InvulClose});
        auto* invul = root.AddComponent<Game::Environment::SmartAI::Modules::InvulModule>();
        invul->InvulEffector = root.AddComponent<Game::Environment::Effector::MeshEffectCrossFade>();
    }
    animator.AddStateScript(std::move(attack));
}

// What happened to pets since the game scene was built, for the summary.
struct PetCounts {
    int tamed = 0;  // every taming, the summons' own included
    int fed = 0, taken = 0, summoned = 0;
};
// One record for the whole program, not one per scene. Without the reset in BuildSystems the
// counts of an earlier scene would carry over into the next.
PetCounts petCounts;

// Counts the pet events of the game scene (the feeds come over the bus).
class PetCounter : public Engine::Component {
public:
    // Feeds are counted only if the event bus exists when this starts; the other three events are
    // static and need no bus. The handlers touch nothing but the file-wide counters, and `this` is
    // passed to identify the subscriber.
    void OnStart() override {
        if (auto* bus = Game::Core::Development::Systems::RootEventManager())
            bus->SubscribeTo(this, &PetCounter::OnFed);
        Game::Environment::SmartAI::Modules::SmartAITame::OnTameThis().Add(
            this, [](Game::Environment::SmartAI::Modules::SmartAITame*) { ++petCounts.tamed; });
        Game::Environment::SmartAI::Modules::TameInteraction::SummonModule::OnTaken().Add(
            this, [](const std::string&) { ++petCounts.taken; });
        Game::AITameManager::OnSummoned().Add(this, [](Patterns::ECS::GameEntity*) { ++petCounts.summoned; });
    }
    void OnFed(Game::Environment::SmartAI::Modules::TameInteraction::TameFedEvent&) { ++petCounts.fed; }
};

// Every parameter the creature states read or write.
const std::pair<const char*, Engine::AnimatorParameterType> kParameters[] = {
    {"Speed", Engine::AnimatorParameterType::Float},      {"HumanoidId", Engine::AnimatorParameterType::Int},
    {"AttackType", Engine::AnimatorParameterType::Int},   {"AttackTrigger", Engine::AnimatorParameterType::Trigger},
    {"MoveRandom", Engine::AnimatorParameterType::Float}, {"IsBlock", Engine::AnimatorParameterType::Bool},
    {"IsTaunt", Engine::AnimatorParameterType::Trigger},  {"HitReaction", Engine::AnimatorParameterType::Bool},
    {"IsDead", Engine::AnimatorParameterType::Bool},
};

// Puts the full set of components on an empty object, for templates and placed creatures alike.
// The game id component is added without a value: Place fills it in afterwards, and a copy of a
// template has to get its own.
void BuildCreature(Engine::SceneObject& root, const Kind& kind) {
    root.AddComponent<Components::GameIdComponent>();
    root.AddComponent<Components::BalanceIdComponent>()->SetBalanceId(kind.name);
    root.AddComponent<Engine::BoxCollider>()->SetSize(kind.size);
    root.AddComponent<Components::HealthComponent>();
    root.AddComponent<Game::CombatSystem::DamageReceiver>()->_damagableList = CombatSceneContent::ReceiverList();
    auto* agent = root.AddComponent<Engine::NavMeshAgent>();
    // The agent starts at speed 0, so a new creature stands still until something gives it a
    // speed.
    agent->SetSpeed(0.0f);
    agent->SetRadius(kind.agentRadius);
    root.AddComponent<Game::Environment::SmartAI::Modules::SmartAIMove>();
    root.AddComponent<Components::LookPointComponent>();
    auto* animator = root.AddComponent<Engine::Animator>();
    // The parameters and the second layer come before the state scripts, which refer to them by
    // name and by index.
    for (const auto& [name, type] : kParameters) animator->AddParameter(name, type);
    animator->AddLayer("Upper", 1.0f, "Default");
    // The taunt plays on layer 0 while the attack uses layer 1. The wolf's taunt lasts 1.5, that
    // of the other kinds 1.0.
    Engine::AnimatorStateScript taunt;
    taunt.trigger = "IsTaunt";
    taunt.layer = 0;
    taunt.state = "Taunt";
    taunt.duration = std::string_view(kind.name) == "Wolf" ? 1.5f : 1.0f;
    animator->AddStateScript(std::move(taunt));
    AddAttack(root, *animator, kind);
    // The wolf guards itself below its health threshold: the block state needs its stamina.
    if (std::string_view(kind.name) == "Wolf") root.AddComponent<Game::Character::Humanoid::StaminaModule>();
    // The list of damageable things comes from the same function as the one given to the damage
    // receiver above, so both follow a change made there.
    root.AddComponent<Game::Environment::SmartAI::Modules::SmartAITarget>()->DamagableList =
        CombatSceneContent::ReceiverList();
    root.AddComponent<SmartAI>();
    // The tamable kinds offer their pet options behind one target: the use menu lists the active ones.
    if (std::string_view(kind.name) == "Donkey" || std::string_view(kind.name) == "Rabbit")
        root.AddComponent<Game::Interaction::CompositeInteractionModule>();
    // The donkey carries a rider on its "Saddle"; the others cannot be ridden.
    if (std::string_view(kind.name) == "Donkey") {
        // The saddle sits at the full height of the collider, 1.5 for the donkey, and its
        // transform becomes the ride root. The root is assigned before Reset runs.
        Engine::SceneObject* saddle = Engine::CreateChild(root, "Saddle");
        saddle->GetTransform().SetLocalPosition({0.0f, kind.size.y, 0.0f});
        auto* ride = root.AddComponent<Game::Environment::SmartAI::Modules::TameInteraction::RideModule>();
        ride->RideRoot = &saddle->GetTransform();
        ride->Reset();
    }
}

// The bars over a pet: a world-space canvas with the fill images "Health" and "Hunger".
void BuildTameCanvas(Engine::SceneObject& root) {
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::CanvasRenderMode::WorldSpace);
    auto* bars = root.AddComponent<Scripts::Game::UI::SmartAITameUIController>();
    // The controller gets the canvas and both images as pointers, so the wiring here does not
    // depend on the names of the child objects.
    bars->_canvas = canvas;
    bars->_healthImage = Engine::CreateChild(root, "Health")->AddComponent<Engine::Image>();
    bars->_hungerImage = Engine::CreateChild(root, "Hunger")->AddComponent<Engine::Image>();
}

// A creature of `kind` at `at` with its game id, built as its template is. Placed creatures are scene
// objects of the scene being built (their hooks run with the scene's, after the ground's navigation
// source has registered), not copies made at once.
Engine::SceneObject* Place(const std::string& kind, std::int32_t id, const Engine::Vector3& at) {
    // The name must match exactly, including case. An unknown kind creates no object and ends in
    // the logged error and a null result, which callers have to expect: PlacePack skips it and
    // BuildGameScene tests for it.
    for (const Kind& k : kKinds) {
        if (kind != k.name) continue;
        Engine::SceneObject* object = Engine::SceneObject::Create(kind);
        object->GetTransform().SetPosition(at);
        BuildCreature(*object, k);
        // This has to follow BuildCreature, which adds the component that takes the id.
        object->GetComponent<Components::GameIdComponent>()->SetHandlerId(id);
        return object;
    }
    Engine::Debug::LogError("[CreatureSceneContent] No creature kind " + kind);
    return nullptr;
}

}  // namespace

// Names that are already present are skipped, so both a second call and an earlier registration
// under the same name are tolerated.
void CreatureSceneContent::RegisterTemplates(Engine::Templates& templates) {
    // The builder captures the row by reference and may run long after this loop. That works
    // because the loop variable is itself a reference into the static table; iterating by value
    // would leave the builder with a dangling reference.
    for (const Kind& kind : kKinds)
        if (!templates.Has(kind.name))
            templates.Register(kind.name, [&kind](Engine::SceneObject& root) { BuildCreature(root, kind); });
    if (!templates.Has(Game::AITameSystem::CanvasName))
        templates.Register(Game::AITameSystem::CanvasName, BuildTameCanvas);
}

// Adds the creature systems to the scene's systems object, which must not be null, and creates the
// object for the player's pets. That object holds the tamed group, the pet manager and the event
// counter.
void CreatureSceneContent::BuildSystems(const GameSceneContext& scene) {
    Engine::SceneObject& systems = *scene.systems;
    auto* ai = systems.AddComponent<Systems::AISystem>();
    // The system gets one behaviour tree as its template, whatever the creature kind.
    ai->_behaviourTemplate = CreatureBehaviourContent::Build(BehaviourTemplateName);
    systems.AddComponent<Systems::AIMoveSystem>();
    systems.AddComponent<Systems::AIGroupSystem>();
    auto* tame = systems.AddComponent<Game::AITameSystem>();
    Engine::SceneObject* pets = Engine::SceneObject::Create(TamedAnimalsName);
    pets->AddComponent<Components::GameIdComponent>()->SetHandlerId(TamedGroupId);
    // The taming system keeps a pointer to this group, so the pets object has to stay alive as
    // long as the system uses it.
    tame->TamedGroup = pets->AddComponent<AIGroup>();
    pets->AddComponent<Patterns::ECS::GameEntity>();
    // Must come before BuildPetManager, which looks the templates up by name to fill its
    // collection. In the reverse order a missing template would just be passed over and its kind
    // would be absent from the collection.
    if (Engine::Templates::HasCurrent()) RegisterTemplates(Engine::Templates::Current());
    BuildPetManager(*pets);
    // Cleared before the counter is added, so that no event of the new scene is lost.
    petCounts = {};
    pets->AddComponent<PetCounter>();
}

namespace {

// Where pet rows are restored: one marker per island scene over its ground (world metres), the same
// places as the island scenes of IslandSceneContent.
struct PetIsland {
    // The scene name becomes the marker's name. The corner is the one with the smallest x and z,
    // and the island is a square that extends `side` from there along both axes.
    const char* scene;
    Engine::Vector3 corner;
    float side;
};
const PetIsland kPetIslands[] = {
    {"IslandNorth", {0, 0, 300}, 150},
    {"IslandEast", {1200, 0, 0}, 200},
    {"IslandSouth", {-100, 0, -900}, 100},
};
// The full height of a marker box. Half of it goes into the size, so the box reaches 100 above and
// 100 below the corner's height.
constexpr float PetIslandHeight = 200.0f;

}  // namespace

// Sets up the manager that restores and summons pets, with a collection of creature templates and
// the list of islands. Without a current template registry the collection stays empty, while the
// island list is still built.
void CreatureSceneContent::BuildPetManager(Engine::SceneObject& pets) {
    auto* manager = pets.AddComponent<Game::AITameManager>();
    auto* collection = pets.AddComponent<Game::AnimalsCollection>();
    manager->_collection = collection;
    if (Engine::Templates::HasCurrent())
        for (const Kind& kind : kKinds)
            if (Engine::SceneObject* source = Engine::Templates::Current().Get(kind.name))
                collection->assetsList.emplace_back(source->GetComponent<Patterns::ECS::GameEntity>());
    manager->Islands = std::make_shared<Game::GlobalMap::TrackingList>(PetIslandsListName);
    // Kept inactive and listed by hand: an active tracking object named like an island would be taken
    // for the map's own (a map selection looks island names up among the active ones).
    Engine::SceneObject* markers = Engine::SceneObject::Create("PetIslands");
    markers->SetActive(false);
    for (const PetIsland& island : kPetIslands) {
        Engine::SceneObject* marker = Engine::CreateChild(*markers, island.scene);
        // For "IslandNorth", with side 150 and corner (0, 0, 300), size is (75, 100, 75). The
        // marker lands at (75, 0, 375) - (37.5, 50, 37.5) = (37.5, -50, 337.5). Half a size past
        // it is the island's centre again, and 75 each way covers x from 0 to 150 and z from 300
        // to 450.
        const Engine::Vector3 size(island.side / 2.0f, PetIslandHeight / 2.0f, island.side / 2.0f);
        // The marker's box: centred on the island, `size` each way (the box sits half a size past the marker).
        marker->GetTransform().SetPosition(island.corner +
                                           Engine::Vector3(island.side / 2.0f, 0.0f, island.side / 2.0f) - size * 0.5f);
        auto* tracking = marker->AddComponent<Game::GlobalMap::TrackingObject>();
        tracking->Size = size;
        manager->Islands->AddModule(Engine::Ref<Game::GlobalMap::TrackingObject>(tracking));
    }
}

// Registers the tamable kinds with the spawn system and places the creatures of the main island.
// The lookup needs the templates from BuildSystems; a missing spawn system, collection or template
// skips that step, and the creatures are placed regardless.
void CreatureSceneContent::BuildGameScene(const GameSceneContext& /*scene*/) {
    // A saved pet comes back through the spawn system: its templates by balance id.
    if (auto* spawn = Engine::Runtime::Current().FindObjectOfType<Systems::SpawnSystem>();
        spawn && spawn->_prefabsCollection && Engine::Templates::HasCurrent())
        for (const char* kind : {"Donkey", "Rabbit"})
            if (Engine::SceneObject* source = Engine::Templates::Current().Get(kind))
                spawn->_prefabsCollection->assetsList.emplace_back(source->GetComponent<Patterns::ECS::GameEntity>());
    Engine::SceneObject* warren = Engine::SceneObject::Create(WarrenName);
    warren->GetTransform().SetPosition({32.0f, 0.0f, -3.0f});
    warren->AddComponent<Components::ConstantInstanceID>()->SetHandlerId(WarrenId);
    // The ids given to placed creatures and packs in this file are all different, and the reports
    // tell creatures of one kind apart by them. A new creature needs an id that is still free.
    for (const auto& [id, at] :
         {std::pair{9001, Engine::Vector3(30.0f, 0.0f, -2.0f)}, std::pair{9002, Engine::Vector3(32.0f, 0.0f, -4.0f)},
          std::pair{9003, Engine::Vector3(34.0f, 0.0f, -2.0f)}})
        if (Engine::SceneObject* rabbit = Place("Rabbit", id, at))
            rabbit->GetTransform().SetParent(&warren->GetTransform());
    // Unlike PlacePack, this fills no member list. The rabbits are linked to the warren only by
    // being its children, so the group component is added once they are in place.
    warren->AddComponent<SmartAIGroup>();
    Place("Donkey", 9020, {0.0f, 0.0f, 20.0f});
    Place("Crab", 9021, {0.0f, 0.0f, -92.0f});
    Place("Crab", 9022, {4.0f, 0.0f, -93.0f});
}

// The offsets are relative to the island's centre, so the pack moves along with it. Wolf 9011
// stands first in the list and thereby becomes the leader.
void CreatureSceneContent::BuildIslandNorth(const Engine::Vector3& centre) {
    PlacePack("WolfPack", 9010, centre + Engine::Vector3(-20.0f, 0.0f, 31.0f),
              {
                  Place("Wolf", 9011, centre + Engine::Vector3(-20.0f, 0.0f, 30.0f)),
                  Place("Wolf", 9012, centre + Engine::Vector3(-18.0f, 0.0f, 32.0f)),
                  Place("Wolf", 9013, centre + Engine::Vector3(-22.0f, 0.0f, 33.0f)),
              });
}

// Returns null for an unknown kind, after an error has been logged. The returned object is part of
// the scene, so the caller does not have to delete it.
Engine::SceneObject* CreatureSceneContent::PlaceCreature(const std::string& kind, std::int32_t id,
                                                         const Engine::Vector3& at) {
    return Place(kind, id, at);
}

// Makes a group object at the given place and enters the members by hand. Null members are
// skipped, so a failed Place result can be passed in directly. The members are not made children
// of the pack and keep their own positions.
void CreatureSceneContent::PlacePack(const std::string& name, std::int32_t id, const Engine::Vector3& at,
                                     const std::vector<Engine::SceneObject*>& members) {
    Engine::SceneObject* pack = Engine::SceneObject::Create(name);
    pack->GetTransform().SetPosition(at);
    pack->AddComponent<Components::GameIdComponent>()->SetHandlerId(id);
    auto* group = pack->AddComponent<AIGroup>();
    for (Engine::SceneObject* member : members)
        if (member) group->_grouped.emplace_back(member->GetComponent<SmartAI>());
    // The first member that was not null leads. If none remains, the pack object still exists, but
    // without a leader.
    if (!group->_grouped.empty()) group->_leader = group->_grouped.front();
    pack->AddComponent<Patterns::ECS::GameEntity>();
}

// Goes once over all creatures to count kinds, modules, current states and deaths, then lists the
// groups and appends the taming report. The result is empty when there is no runtime or no AI
// system.
std::string CreatureSceneContent::Summary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    auto* ai = Engine::Runtime::Current().FindObjectOfType<Systems::AISystem>();
    if (!ai) return {};
    std::map<std::string, int> kinds;
    int count = 0, withBehaviour = 0, withMove = 0, killed = 0, gathered = 0;
    // The root states always shown, then any other one that is current somewhere.
    std::vector<std::pair<std::string, int>> states = {{"Calm", 0}, {"Target", 0}, {"Die", 0}, {"Tamable", 0}};
    for (SmartAI* creature : Engine::Runtime::Current().FindObjectsOfType<SmartAI>()) {
        ++count;
        ++kinds[creature->BalanceId()];
        if (auto* component = creature->Get<Components::BehaviourComponent>(); component && component->Behaviour()) {
            ++withBehaviour;
            if (const auto& current = component->Behaviour()->CurrentState()) {
                std::string name = current->Name();
                // Cuts the name from the copy mark onwards, so "Calm(Clone)" counts as "Calm" and
                // copies of one state share an entry.
                if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
                auto it =
                    std::find_if(states.begin(), states.end(), [&name](const auto& s) { return s.first == name; });
                // A state not seen before is appended with a count of 0. The iterator is taken
                // from insert, because growing the vector can invalidate the old one.
                if (it == states.end()) it = states.insert(states.end(), {name, 0});
                ++it->second;
            }
        }
        if (creature->Move()) ++withMove;
        auto* receiver = creature->Get<Game::CombatSystem::DamageReceiver>();
        // An inactive damage receiver is what marks a creature as killed here. Its body counts as
        // gathered when the drop option is absent or inactive, so the gathered count can never
        // exceed the killed count.
        if (receiver && !receiver->IsActive()) {
            ++killed;
            auto* option = creature->Owner()->GetComponent<Game::Drop::DropInteraction>();
            if (!option || !option->IsActive()) ++gathered;
        }
    }
    std::string text = "  creatures: " + std::to_string(count) + " (";
    bool first = true;
    for (const auto& [kind, n] : kinds) {
        text += (first ? "" : ", ") + kind + " " + std::to_string(n);
        first = false;
    }
    text += "), " + std::to_string(withBehaviour) + " with behaviour, " + std::to_string(withMove) +
            " with a move module; states ";
    for (std::size_t i = 0; i < states.size(); ++i)
        text += (i ? ", " : "") + states[i].first + " " + std::to_string(states[i].second);
    text += "; killed " + std::to_string(killed) + ", bodies gathered " + std::to_string(gathered) + "; groups: ";
    std::string groups;
    if (auto* system = Engine::Runtime::Current().FindObjectOfType<Systems::AIGroupSystem>())
        for (const auto& ref : system->Groups()) {
            AIGroup* group = ref.Get();
            // The references are resolved one by one, and those that no longer lead to a group are
            // skipped.
            if (!group) continue;
            Patterns::ECS::GameEntity* leader = group->Leader();
            auto* leaderId = leader ? leader->Get<Components::GameIdComponent>() : nullptr;
            // A full wolf pack reads "WolfPack 3 members, leader Wolf#9011". A leader without an
            // id component is shown with 0.
            groups += (groups.empty() ? "" : ", ") + group->Owner()->Name() + " " +
                      std::to_string(group->Grouped().size()) + " members, leader " +
                      (leader ? leader->BalanceId() + "#" + std::to_string(leaderId ? leaderId->HandlerId() : 0)
                              : std::string("none"));
        }
    return text + (groups.empty() ? "none" : groups) + "\n" + TamingSummary();
}

std::string CreatureSceneContent::TamingSummary() {
    if (!Engine::Runtime::HasCurrent()) return {};
    std::vector<std::string> tamable;
    // The try block is the body of the if. A table that cannot be read costs a log entry, not the
    // summary, and the rows collected before the failure still count. The saved rows further down
    // are read in the same way.
    if (auto db = Game::DataBase::DataBaseManager::BalanceDataBase()) try {
            for (const auto& row : *db->Table<Game::Environment::SmartAI::AIBehaviourBalance>())
                if (row && row->TameHealth() > 0.0f) tamable.push_back(row->Name);
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("[CreatureSceneContent] The behaviour rows cannot be read: ") +
                                    e.what());
        }
    // Sorted so that the text does not depend on the order of the rows in the table.
    std::sort(tamable.begin(), tamable.end());
    const auto pets = Engine::Runtime::Current().FindObjectsOfType<Components::TameComponent>().size();
    std::string text = "  taming: " + std::to_string(tamable.size()) + " tamable kinds (";
    for (std::size_t i = 0; i < tamable.size(); ++i) text += (i ? ", " : "") + tamable[i];
    text += "), " + std::to_string(pets) + " pets\n";

    // Counts saved creatures by their group id. The map keeps the groups in ascending order of id
    // for the output.
    std::map<std::int32_t, int> byGroup;
    std::size_t rows = 0;
    if (auto slot = Game::DataBase::DataBaseManager::GameDataBase()) try {
            for (const auto& row : *slot->Table<Game::Environment::SmartAI::SmartAISaveData>())
                if (row) {
                    ++rows;
                    ++byGroup[row->GroupInstanceId];
                }
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("[CreatureSceneContent] The creature rows cannot be read: ") +
                                    e.what());
        }
    text += PetsSummary();
    text += "  creature rows: " + std::to_string(rows);
    if (!byGroup.empty()) {
        text += " (";
        bool first = true;
        for (const auto& [group, n] : byGroup) {
            // The count per group is printed only when there are several groups, since a single
            // group's count would equal the total: "creature rows: 4 (group 7)", but "creature
            // rows: 5 (group 7 4, group 8 1)".
            text += (first ? "" : ", ") + std::string("group ") + std::to_string(group) +
                    (byGroup.size() > 1 ? " " + std::to_string(n) : std::string());
            first = false;
        }
        text += ")";
    }
    return text + "\n";
}

// Does not test for a current runtime itself; TamingSummary has done so before it calls this. For
// the totals at the end, three taming events of which one came from a summon give "tamed 2" and
// "summoned 1".
std::string CreatureSceneContent::PetsSummary() {
    using Game::Environment::SmartAI::Modules::TameInteraction::RideModule;
    const auto pets = Engine::Runtime::Current().FindObjectsOfType<Components::TameComponent>();
    std::string list;
    for (Components::TameComponent* pet : pets) {
        Patterns::ECS::GameEntity* entity = pet->GetComponent<Patterns::ECS::GameEntity>();
        auto* id = entity ? entity->Get<Components::GameIdComponent>() : nullptr;
        // Values are cut to whole numbers, not rounded, so 87.9 of 100 prints as "87 of 100". A
        // stat that is not set prints as "none".
        const auto stat = [](const Components::TameComponent::Stat& s) {
            return s ? std::to_string(static_cast<int>(s->Value())) + " of " +
                           std::to_string(static_cast<int>(s->MaxValue()))
                     : std::string("none");
        };
        auto* ride = pet->GetComponent<RideModule>();
        // A pet without an entity falls back to its object's name and the id 0, so it still
        // appears in the list.
        list += (list.empty() ? "" : ", ") + (entity ? entity->BalanceId() : pet->Owner()->Name()) + "#" +
                std::to_string(id ? id->HandlerId() : 0) + " health " + stat(pet->Health()) + ", hunger " +
                stat(pet->Hunger()) + ", ridden " + (ride && ride->Rider() ? "yes" : "no");
    }
    // A summon tames its new pet again: those are counted as summoned, not tamed.
    return "  pets: " + std::to_string(pets.size()) + (list.empty() ? "" : " (" + list + ")") + "; tamed " +
           std::to_string(petCounts.tamed - petCounts.summoned) + ", fed " + std::to_string(petCounts.fed) +
           ", taken " + std::to_string(petCounts.taken) + ", summoned " + std::to_string(petCounts.summoned) + "\n";
}

// Returns one line per pet with its position and group membership. There must be a current
// runtime, as this is not tested here.
std::vector<std::string> CreatureSceneContent::PetDumpLines() {
    using Engine::Invariant::FormatFixed;
    auto* manager = Game::AITameManager::Instance();
    // Without a manager there is no group, and every pet is then reported as being in no player's
    // group.
    auto* group = manager ? manager->TamedGroup() : nullptr;
    std::vector<std::string> lines;
    for (Components::TameComponent* pet : Engine::Runtime::Current().FindObjectsOfType<Components::TameComponent>()) {
        Patterns::ECS::GameEntity* entity = pet->GetComponent<Patterns::ECS::GameEntity>();
        auto* id = entity ? entity->Get<Components::GameIdComponent>() : nullptr;
        const Engine::Vector3 at = pet->Owner()->GetTransform().Position();
        // Membership needs all of it: a group that exists and belongs to the player, and a pet
        // whose entity is in it.
        const bool member = group && group->IsPlayerGroup() && entity && group->HasMember(entity);
        lines.push_back((entity ? entity->BalanceId() : pet->Owner()->Name()) + "#" +
                        std::to_string(id ? id->HandlerId() : 0) + " at (" + FormatFixed(at.x, 3) + ", " +
                        FormatFixed(at.y, 3) + ", " + FormatFixed(at.z, 3) + "), in " +
                        (member ? "the player's group" : "no player's group"));
    }
    // Sorted as text to make dumps comparable whatever order the search returns. Ids are therefore
    // not in numeric order: "Donkey#10" comes before "Donkey#9".
    std::sort(lines.begin(), lines.end());
    return lines;
}

}  // namespace Content::Scenes
