/*
 * Turns a wild creature into a pet and answers whether it is tamed or can be. Initialize stores
 * the balance and sets up the interaction options; a moved item leads through ItemMoved to Tame.
 * The tamed state has no flag here: it is derived from the entity's tame component or its group on
 * each query. Once it holds, the creature no longer accepts items.
 */
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"

#include <algorithm>

#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "CommonCode/Portable/Extensions/TransformExtensions.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Components/HungerComponent.h"
#include "Game/Core/ECS/Components/TameComponent.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "Game/Creatures/SmartAI/Modules/AIGroupMember.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/FeedTameState.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/OrderAgressiveState.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/OrderDefaultAgressionState.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/OrderDefaultTameState.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/OrderStayTameState.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/RideModule.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/SummonModule.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/TameInteractionState.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::Environment::SmartAI::Modules {

ENGINE_TYPE(SmartAITame, "Game.Environment.SmartAI.Modules.SmartAITame")
    .Base<Patterns::Modularity::SerializableMonoModule>()
    .Implements<Game::UI::IGameItemReceiver>();

using Game::Core::Development::Components::GameIdComponent;
using Game::Core::Development::Components::HungerComponent;

// One event serves all creatures, so handlers tell them apart by the argument. As a local static
// it is built on first use and does not depend on the order in which other static objects are set
// up.
Engine::Event<SmartAITame*>& SmartAITame::OnTameThis() {
    static Engine::Event<SmartAITame*> event;
    return event;
}

AIGroupMember* SmartAITame::GroupPart() {
    Patterns::ECS::GameEntity* entity = Entity();
    return entity ? entity->Get<AIGroupMember>() : nullptr;
}

Game::CombatSystem::DamageReceiver* SmartAITame::DamageReceiver() {
    Patterns::ECS::GameEntity* entity = Entity();
    return entity ? entity->Get<Game::CombatSystem::DamageReceiver>() : nullptr;
}

Patterns::RangedFloat::RangedFloatValue* SmartAITame::Health() {
    auto* receiver = DamageReceiver();
    return receiver ? &receiver->Health() : nullptr;
}

Game::Core::Development::Components::TameComponent* SmartAITame::TameComponent() {
    Patterns::ECS::GameEntity* entity = Entity();
    return entity ? entity->Get<Game::Core::Development::Components::TameComponent>() : nullptr;
}

// Either sign is enough: a creature in a player's group counts as tamed even if Tame() never ran
// on it and it has no tame component.
bool SmartAITame::IsTamed() {
    if (TameComponent()) return true;
    AIGroupMember* member = GroupPart();
    Group::AIGroup* group = member ? member->Group() : nullptr;
    return group && group->IsPlayerGroup();
}

bool SmartAITame::IsAlive() {
    auto* health = Health();
    // A creature without an entity or damage receiver has no health and counts as not alive.
    return health && health->Percents() > 0.0f;
}

bool SmartAITame::IsTamable() {
    // IsAlive() also proves that Health() is not null, which the next line relies on, so this test
    // must stay first.
    if (!_balance || IsTamed() || !IsAlive()) return false;
    // Compares the health value, not the percentage: with a TameHealth of 30, a living creature at
    // 30 can be tamed and one at 31 cannot.
    return Health()->Value() <= _balance->TameHealth();
}

void SmartAITame::Initialize(std::shared_ptr<ITameBalance> data) {
    _balance = std::move(data);
    // Only creates the hunger component when the entity lacks one, so a repeated Initialize keeps
    // the existing one.
    if (Patterns::ECS::GameEntity* entity = Entity()) entity->GetOrCreate<HungerComponent>();
    CreateOptions();
}

void SmartAITame::Tame() {
    Patterns::ECS::GameEntity* entity = Entity();
    if (!entity) {
        Engine::Debug::LogError("[SmartAITame] Tame: no entity", this);
        return;
    }
    auto* runner = Patterns::ECS::SystemsManager::Instance();
    auto* ids = runner ? runner->GetSystem<Game::Core::Development::Systems::GameIdentifierSystem>() : nullptr;
    auto* id = entity->Get<GameIdComponent>();
    // A missing id system or id component does not stop the taming; the creature just goes on with
    // its old id.
    if (ids && id)
        ids->Reinitialize(id);
    else
        Engine::Debug::LogWarning("[SmartAITame] Tame: no id system or id component; the id stays", this);
    // Must come before the event, so that handlers asking IsTamed() already get true. The id has
    // been dealt with by then as well, while the layer changes only after the handlers have run.
    entity->GetOrCreate<Game::Core::Development::Components::TameComponent>();
    OnTameThis().Raise(this);
    Extensions::TransformExtensions::SetLayerRecursive(Owner(), TamedLayer);
    CreateOptions();
}

void SmartAITame::CreateOptions() {
    FirstOrCreate<TameInteraction::TameInteractionState>();
    FirstOrCreate<TameInteraction::SummonModule>();
    FirstOrCreate<TameInteraction::FeedTameState>();
    FirstOrCreate<TameInteraction::OrderStayTameState>();
    FirstOrCreate<TameInteraction::OrderDefaultTameState>();
    FirstOrCreate<TameInteraction::OrderDefaultAgressionState>();
    FirstOrCreate<TameInteraction::OrderAgressiveState>();
    // This runs from both Initialize and Tame, so an existing module is looked for before one is
    // added. Its Initialize is called each time, whether the module was found or new.
    auto* ride = GetComponent<TameInteraction::RideModule>();
    if (!ride) ride = Owner()->AddComponent<TameInteraction::RideModule>();
    ride->Initialize(this);
}

// The first entry doubles as the icon name, so the order of `PossibleNames` matters.
std::string SmartAITame::DefaultIconName() const { return PossibleNames.empty() ? std::string() : PossibleNames[0]; }

// The match is exact, including upper and lower case; an empty list accepts no item.
bool SmartAITame::CheckName(const std::string& name) const {
    return std::find(PossibleNames.begin(), PossibleNames.end(), name) != PossibleNames.end();
}

bool SmartAITame::CanTransfer(const Game::Inventory::ItemRecordPtr& record) {
    // A pet takes no more feed: it would be used up for nothing.
    return record && CheckName(record->Name()) && !IsTamed();
}

void SmartAITame::ItemMoved(Game::Inventory::ItemStorage& /*source*/,
                            const Game::Inventory::ItemRecordPtr& /*record*/) {
    // The item is not looked at again: CanTransfer is where its name is checked, and a call here
    // goes straight to taming.
    Tame();
}

// The cast is needed because IsTamed() and the getters it uses are not const; they assign no
// member of this class.
bool SmartAITame::IsReceiverActive() const { return !const_cast<SmartAITame*>(this)->IsTamed(); }

Engine::Component* SmartAITame::OptionOwner(Engine::Component& option, Engine::Component* offered) {
    // An offered SmartAITame is kept as it is, and so is any offer when the option has no object
    // to search from.
    if (dynamic_cast<SmartAITame*>(offered) || !option.Owner()) return offered;
    // For another kind of owner, or null, the nearest SmartAITame on the option's object or its
    // parents takes over; if there is none, the offer is returned unchanged.
    if (auto* tame = option.Owner()->GetComponentInParent<SmartAITame>(true)) return tame;
    return offered;
}

}  // namespace Game::Environment::SmartAI::Modules
