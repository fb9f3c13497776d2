/*
 * Brings the player's pets into the world and takes them out again. A pet comes from an inventory
 * item through Summon, or from a saved creature row through Load when a scene has loaded; both
 * paths clone a template in Spawn and then tame the copy. Unload removes the pets that stand on an
 * island from the group and despawns them. The balance list, read once, decides which items can
 * summon, and the tamed group is tied to the player when the player starts.
 */
#include "Game/Creatures/SmartAI/AITameManager.h"

#include <algorithm>

#include "Architecture/EventManager/EventManager.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Constants/BalanceDataService.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/TransformComponent.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Creatures/SmartAI/Group/AIGroup.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIMove.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITarget.h"
#include "Game/Creatures/SmartAI/SmartAISaveData.h"
#include "Game/GlobalMap/TrackingList.h"
#include "Game/GlobalMap/TrackingObject.h"
#include "Services/ConcreteServices/ApplicationLogger/GameException.h"
#include "Systems/SeamlessWorld/LocationManager.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

namespace Game {

ENGINE_TYPE(AnimalsCollection, "Game.AnimalsCollection");
ENGINE_TYPE(AITameManager, "Game.AITameManager");
// Marked as a tip message; Summon pushes it on the event bus when it finds no place for the pet.
ENGINE_TYPE_AS(AITameManagerCantSummon, AITameManager::CantSummon, "Game.AITameManager+CantSummon")
    .Implements<Game::Tips::TipsListener::ITipMessage>();

using Game::Environment::SmartAI::SmartAISaveData;
using Game::Environment::SmartAI::Group::AIGroup;
using Game::Environment::SmartAI::Modules::SmartAIMove;
using Game::Environment::SmartAI::Modules::SmartAITame;
using Game::Environment::SmartAI::Modules::SmartAITarget;

namespace {

// The exception object is built only for its text; nothing is thrown, so callers must still return
// by themselves.
void LogGameException(const std::string& message, const Engine::Object* context) {
    Engine::Debug::LogException(Services::ConcreteServices::GameException(message).ToString(), "GameException",
                                context);
}

}  // namespace

// The event is created on first use and shared by the whole process, so subscribers need no
// manager instance.
Engine::Event<Patterns::ECS::GameEntity*>& AITameManager::OnSummoned() {
    static Engine::Event<GameEntity*> event;
    return event;
}

// Exact, case-sensitive match on the scene object's name. Empty entries are skipped, the first
// match wins, and null means none.
Patterns::ECS::GameEntity* AnimalsCollection::Find(const std::string& objectName) {
    for (const auto& entry : assetsList)
        if (entry && entry->Owner()->Name() == objectName) return entry.Get();
    return nullptr;
}

// Finds the group on the own object or adds one, then keeps it for later calls. Null without an
// owner, so callers check the result.
AIGroup* AITameManager::TamedGroup() {
    if (!_tamedGroup && Owner()) {
        _tamedGroup = GetComponent<AIGroup>();
        if (!_tamedGroup) _tamedGroup = Owner()->AddComponent<AIGroup>();
    }
    return _tamedGroup.Get();
}

void AITameManager::OnCreate() {
    SingletonMono::OnCreate();
    TamedGroup();
}

// Each Add here has its Remove in OnDisable; a new subscription needs both, or the event would go
// on calling a disabled manager.
void AITameManager::OnEnable() {
    Game::Player::PlayerObject::OnPlayerStart().Add(this, &AITameManager::OnPlayerStart);
    ::Systems::Seamless_World::LocationManager::OnSceneLoaded().Add(this, &AITameManager::OnSceneLoaded);
}

void AITameManager::OnDisable() {
    Game::Player::PlayerObject::OnPlayerStart().Remove(this, &AITameManager::OnPlayerStart);
    ::Systems::Seamless_World::LocationManager::OnSceneLoaded().Remove(this, &AITameManager::OnSceneLoaded);
}

void AITameManager::OnStart() {
    // Summon may have read the table before this runs, so the flag keeps it from being read twice.
    if (!balanceRead_) ReadBalance();
}

void AITameManager::ReadBalance() {
    // Set before the read, so a failed read is not tried again: the list stays empty or partial,
    // and Summon reports the items it does not find.
    balanceRead_ = true;
    balanceList.clear();
    auto service = Game::DataBase::DataBaseManager::BalanceDataService();
    if (!service) {
        Engine::Debug::LogError("[SmartAITameManager] No design data: no pet can be summoned", this);
        return;
    }
    try {
        if (auto list = service->ConvertTable<Game::DataBase::Classes::Animal>())
            for (const auto& animal : *list)
                if (animal && !animal->AnimalId().empty()) balanceList.push_back(animal);  // summon items only
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[SmartAITameManager] The animal records cannot be read: ") + e.what(),
                                this);
    }
}

void AITameManager::OnPlayerStart() {
    auto* player = Game::Player::PlayerObject::Instance();
    if (AIGroup* group = TamedGroup(); group && player) group->SetPlayerGroup(player);
}

void AITameManager::OnSceneLoaded(const std::string& sceneName) { Load(sceneName); }

// Uses one item to create one pet. The checks and the spawn come before the item is taken, so a
// summon that returns early leaves the inventory as it was.
void AITameManager::Summon(const Game::Inventory::ItemRecordPtr& record) {
    if (!record) return;
    if (!balanceRead_) ReadBalance();
    const std::string& name = record->Name();
    const auto balance = std::find_if(balanceList.begin(), balanceList.end(),
                                      [&name](const auto& animal) { return animal && animal->Name() == name; });
    if (balance == balanceList.end()) {
        LogGameException("Summon (balance == null) " + name, this);
        return;
    }
    auto* player = Game::Player::PlayerObject::Instance();
    auto* receiver = player ? player->DamageReceiver() : nullptr;
    Engine::NavMeshHit hit;
    // Looks for a navigation mesh point near a spot in front of the player. Without a player or
    // its damage receiver the search is skipped and counts as failed. The last argument is a bit
    // mask, not an area index: index 3, for example, would be mask 8.
    const bool placed =
        receiver && Engine::NavMesh::SamplePosition(
                        receiver->GetTransform().Position() + receiver->GetTransform().Forward() * SummonAhead, hit,
                        SummonReach, 1 << Engine::NavMesh::WalkableArea);
    if (!placed) {
        if (auto* bus = Game::Core::Development::Systems::RootEventManager()) bus->PushEvent(CantSummon{});
        Engine::Debug::LogError("Cant summon pet", this);
        return;
    }
    GameEntity* pet = Spawn((*balance)->AnimalId());
    if (!pet) {
        LogGameException("Summon  (aiEntity == null) " + name, this);
        return;
    }
    // Spawn returns an active copy. It is switched off while it is moved and tamed, and comes back
    // on only when both are done.
    SetActive(pet, false);
    // The entity component, the scene transform and the navigation agent are all given the same
    // point, so that none of them is left at the place where the copy was made.
    pet->GetOrCreate<Game::Core::Development::Components::TransformComponent>()->SetPosition(hit.position);
    pet->GetTransform().SetPosition(hit.position);
    if (auto* agent = pet->GetComponent<Engine::NavMeshAgent>()) agent->Warp(hit.position);
    if (auto* tame = pet->Get<SmartAITame>())
        tame->Tame();
    else
        Engine::Debug::LogError("[SmartAITameManager] Summon: " + pet->Owner()->Name() + " has no tame module", this);
    SetActive(pet, true);
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    // A result other than 0 counts as not taken. This is logged only: the pet stays and the event
    // below is still raised.
    if (!inventory || inventory->Discard(record, 1) != 0)
        Engine::Debug::LogError("[SmartAITameManager] Summon: the item " + name + " was not taken from the inventory",
                                this);
    OnSummoned().Raise(pet);
}

// Clones the template with this id and returns the copy's entity, active and without a parent.
// Null when the id is empty, no template is found or the copy has no GameEntity. Placing and
// taming are left to the caller.
Patterns::ECS::GameEntity* AITameManager::Spawn(const std::string& sourceId) {
    if (sourceId.empty()) return nullptr;
    AnimalsCollection* collection = _collection.Get();
    GameEntity* source = collection ? collection->GetObject(sourceId) : nullptr;
    if (!source && collection) {
        // The full id is tried first, then the part before the first blank: "Wolf 2" falls back to
        // "Wolf". An id without a blank has no second try.
        const auto blank = sourceId.find(' ');
        if (blank != std::string::npos) source = collection->GetObject(sourceId.substr(0, blank));
    }
    if (!source) {
        Engine::Debug::LogException("[SmartAITameManager] Animal not Available " + sourceId, "Exception", this);
        return nullptr;
    }
    Engine::SceneObject* copy = Engine::Runtime::Current().Instantiate(*source->Owner());
    copy->GetTransform().SetParent(nullptr, true);
    // The copy goes into the manager's own scene; when the manager has none, it stays where it was
    // created.
    if (Owner() && Owner()->GetScene()) Engine::Runtime::Current().MoveObjectToScene(copy, Owner()->GetScene());
    if (!copy->ActiveSelf()) copy->SetActive(true);
    return copy->GetComponent<GameEntity>();
}

// Switches the scene object together with its target and move modules. A module the entity lacks
// is passed over.
void AITameManager::SetActive(GameEntity* entity, bool state) {
    if (!entity || !entity->Owner()) return;
    entity->Owner()->SetActive(state);
    if (auto* target = entity->Get<SmartAITarget>()) target->SetEnabled(state);
    if (auto* move = entity->Get<SmartAIMove>()) move->SetEnabled(state);
}

// Turns a saved row back into a tamed pet. Load takes null as the sign to keep the row.
Patterns::ECS::GameEntity* AITameManager::Migrate(const SmartAISaveData& row) {
    GameEntity* pet = Spawn(row.SourceName);
    if (!pet) return nullptr;
    if (auto* tame = pet->Get<SmartAITame>()) tame->Tame();
    return pet;
}

// Finds the island whose object bears exactly the scene's name. A missing list and an unknown
// scene are both logged and give null, on which Load and Unload stop.
Game::GlobalMap::TrackingObject* AITameManager::Island(const std::string& sceneName) {
    if (!Islands) {
        Engine::Debug::LogError("No List", this);
        return nullptr;
    }
    for (const auto& ref : Islands->Modules())
        if (auto* island = ref.Get(); island && island->Owner()->Name() == sceneName) return island;
    Engine::Debug::LogError("island == null", this);
    return nullptr;
}

// Restores the saved pets of the player's group whose stored position lies within the island. Of
// three such rows, one without a template, two become pets and are deleted, and the third stays
// for a later load.
void AITameManager::Load(const std::string& sceneName) {
    Game::GlobalMap::TrackingObject* island = Island(sceneName);
    if (!island) return;
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    if (!db) return;
    const Engine::Bounds bounds = island->Bounds();
    // Rows are gathered first and handled afterwards, so nothing is deleted while the table is
    // being walked, and a failed read ends the method before any pet exists.
    std::vector<std::shared_ptr<SmartAISaveData>> rows;
    try {
        for (const auto& row : *db->Table<SmartAISaveData>())
            if (row && row->GroupInstanceId == PlayerGroupId && bounds.Contains(row->globalPosition()))
                rows.push_back(row);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[SmartAITameManager] The creature rows cannot be read: ") + e.what(),
                                this);
        return;
    }
    for (const auto& row : rows) {
        Engine::Debug::Log("[SmartAITameManager] Load: " + row->SourceName + " " + sceneName + " " +
                               std::to_string(row->GroupInstanceId),
                           this);
        if (!Migrate(*row)) {
            // Kept: deleting it would lose the pet for good.
            Engine::Debug::LogError("[SmartAITameManager] Load: no template for the pet row " +
                                        std::to_string(row->HandlerId) + " (" + row->SourceName + "): the row stays",
                                    this);
            continue;
        }
        // Deleted only once the pet is back; a row left here would produce the same pet again at
        // the next load.
        db->Delete(row);
    }
}

// Goes by where each pet stands now, so one that followed the player off the island stays in the
// group.
void AITameManager::Unload(const std::string& sceneName) {
    Engine::Debug::Log("[SmartAITameManager] UnloadSceneAsync (sceneName : " + sceneName, this);
    Game::GlobalMap::TrackingObject* island = Island(sceneName);
    if (!island) return;
    AIGroup* group = TamedGroup();
    if (!group) return;
    const Engine::Bounds bounds = island->Bounds();
    // Walks a copy of the member list, because RemoveMember is called on the group inside the
    // loop.
    for (const auto& ref : std::vector<Engine::Ref<GameEntity>>(group->Grouped())) {
        GameEntity* pet = ref.Get();
        if (!pet || !bounds.Contains(pet->GetTransform().Position())) continue;
        // The pet leaves the group before it is despawned, so the group does not keep a member
        // that is gone.
        group->RemoveMember(pet);
        Patterns::Pool::SmartPool::Instance()->Despawn(pet->Owner());
    }
}

}  // namespace Game
