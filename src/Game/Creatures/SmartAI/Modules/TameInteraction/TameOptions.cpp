// The tame module's options: "Tame", "Feed" and the four orders.
#include <memory>

#include "Architecture/EventManager/EventManager.h"
#include "Game/Core/ECS/Components/BehaviourComponent.h"
#include "Game/Core/ECS/Components/TameComponent.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/StayBehaviourState.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITarget.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/FeedTameState.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/OrderAgressiveState.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/OrderDefaultAgressionState.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/OrderDefaultTameState.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/OrderStayTameState.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/TameFedEvent.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/TameInteractionState.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/TameOptionSupport.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Game/UI/ItemTransferUIController.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "engine/log/Debug.h"

namespace Game::Environment::SmartAI::Modules::TameInteraction {

using Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviour;

namespace {

// Feeding adds these fixed amounts to the current values, whereas the two fractions below only
// decide when feeding is offered.
constexpr float FeedHealth = 40.0f;
constexpr float FeedHunger = 500.0f;
constexpr float HurtFraction = 0.3f;
constexpr float HungryFraction = 0.8f;
constexpr std::int32_t AggressiveDelta = 10;

// Looked up on each call and not cached, so a replaced target module is picked up at once. A
// missing tame module or entity gives null, which the callers test.
SmartAITarget* TargetOf(SmartAITame* tame) {
    Patterns::ECS::GameEntity* entity = tame ? tame->Entity() : nullptr;
    return entity ? entity->Get<SmartAITarget>() : nullptr;
}

// Root found, alive and tamed: the condition every order but "Stay" starts from.
bool Commandable(SmartAITame* tame, SmartAIBehaviour* root) {
    // The tamed test is needed even with a root in hand, since KeptBehaviourRoot() returns a root
    // it already holds without asking whether the creature is still tamed.
    return tame && root && tame->IsAlive() && tame->IsTamed();
}

}  // namespace

// Returns a borrowed pointer: the component's shared pointer owns the root, so use the result at
// once and do not store it. Taming is not checked here.
SmartAIBehaviour* BehaviourRootOf(SmartAITame* tame) {
    Patterns::ECS::GameEntity* entity = tame ? tame->Entity() : nullptr;
    auto* component = entity ? entity->Get<Game::Core::Development::Components::BehaviourComponent>() : nullptr;
    return component ? component->Behaviour().get() : nullptr;
}

// The root is held weakly, so an option does not keep a behaviour tree alive after its creature
// has dropped it. Once the handle expires, the next call looks the root up again. The live handle
// is tried first, so the tamed test guards only a new look-up.
SmartAIBehaviour* KeptBehaviourRoot(SmartAITame* tame, std::weak_ptr<SmartAIBehaviour>& kept) {
    if (auto live = kept.lock()) return live.get();
    if (!tame || !tame->IsTamed()) return nullptr;
    Patterns::ECS::GameEntity* entity = tame->Entity();
    auto* component = entity ? entity->Get<Game::Core::Development::Components::BehaviourComponent>() : nullptr;
    // With no component or no root the handle stays expired, and the lock below then yields null
    // instead of an old pointer.
    if (component && component->Behaviour()) kept = component->Behaviour();
    return kept.lock().get();
}

// ---- Tame

bool TameInteractionState::IsActive() {
    SmartAITame* tame = Entity();
    return tame && tame->IsTamable();
}

void TameInteractionState::Use() {
    Engine::Debug::Log("TameEnabled", this);
    SmartAITame* tame = Entity();
    // Each panel is activated through the one above it. A null at any step carries through to
    // `transfer`, so the single test below covers the whole chain.
    auto* root = Game::UI::GameUIManager::Instance();
    auto* canvas = root ? root->SetActiveController<Game::UI::PlayerCanvasUIController>(true) : nullptr;
    auto* menu = canvas ? canvas->SetActiveController<Game::UI::InventoryMenuUIController>(true) : nullptr;
    auto* transfer = menu ? menu->SetActiveController<Game::UI::ItemTransferUIController>(true) : nullptr;
    if (!tame || !transfer) {
        Engine::Debug::LogError(tame ? "[TameInteraction] No item-transfer panel" : "[TameInteraction] No tame module",
                                this);
        return;
    }
    transfer->Initialize(tame);
}

// ---- Feed

bool FeedTameState::IsActive() {
    // Either need is enough to offer feeding, and both limits are strict. Hunger 400 of 500 is
    // exactly 0.8 and is not offered, while 399 of 500 is. Health counts below 0.3 of its maximum.
    // A missing health or hunger value counts as no need.
    SmartAITame* tame = Entity();
    if (!tame || !tame->IsTamed() || !tame->IsAlive()) return false;
    auto* health = tame->Health();
    auto* component = tame->TameComponent();
    const auto& hunger = component ? component->Hunger() : nullptr;
    const bool hurt = health && health->Percents() < HurtFraction;
    // The maximum is tested first, so a hunger value with maximum 0 is never used as a divisor.
    const bool hungry = hunger && hunger->MaxValue() > 0.0f && hunger->Value() / hunger->MaxValue() < HungryFraction;
    return hurt || hungry;
}

// Raises both values whichever of them made the option available: health 20 and hunger 300 are set
// to 60 and 800. The sums are passed on without a cap here. A missing value is skipped.
void FeedTameState::Use() {
    SmartAITame* tame = Entity();
    if (!tame) {
        Engine::Debug::LogError("[FeedTameState] No tame module", this);
        return;
    }
    if (auto* health = tame->Health()) health->SetValue(health->Value() + FeedHealth);
    auto* component = tame->TameComponent();
    if (const auto& hunger = component ? component->Hunger() : nullptr) hunger->SetValue(hunger->Value() + FeedHunger);
    // Sent after both values are set, so a listener that reads them sees the fed state. Without a
    // bus the feeding still counts.
    if (auto* bus = Game::Core::Development::Systems::RootEventManager()) bus->PushEvent(TameFedEvent{});
}

// ---- Order: Stay

bool OrderStayTameState::IsActive() { return false; }

// IsActive() is false for this order in every state, so the call has to come from code that does
// not ask it first. The root is looked up anew each time, without the kept handle of the other
// orders, and neither taming nor life is tested.
void OrderStayTameState::Use() {
    SmartAIBehaviour* root = BehaviourRootOf(Entity());
    if (!root) {
        Engine::Debug::LogError("Behaviour == null", this);
        return;
    }
    // Only direct children of the root are searched, so a StayBehaviourState nested deeper is not
    // found and the argument is then null.
    root->ChangeState(FirstDirectState<Game::Environment::SmartAI::Behaviour::AnimalStates::StayBehaviourState>(*root));
}

// ---- Order: Follow

SmartAIBehaviour* OrderDefaultTameState::Behaviour() { return KeptBehaviourRoot(Entity(), _behaviour); }

// Offered only while the root's current state is a StayBehaviourState, which makes it the
// counterpart of the "Stay" order. With no current state the cast gives null and the option stays
// hidden.
bool OrderDefaultTameState::IsActive() {
    SmartAIBehaviour* root = Behaviour();
    if (!Commandable(Entity(), root)) return false;
    return std::dynamic_pointer_cast<Game::Environment::SmartAI::Behaviour::AnimalStates::StayBehaviourState>(
               root->CurrentState()) != nullptr;
}

void OrderDefaultTameState::Use() {
    SmartAIBehaviour* root = Behaviour();
    if (!root) {
        Engine::Debug::LogError("Behaviour == null", this);
        return;
    }
    // Passes null where the "Stay" order passes a state: this order names no successor itself.
    root->ChangeState(nullptr);
}

// ---- Order: Default

SmartAIBehaviour* OrderDefaultAgressionState::Behaviour() { return KeptBehaviourRoot(Entity(), _behaviour); }

// Together with OrderAgressiveState::IsActive() this forms a switch. A delta of 10 offers this
// order; its use sets 0, which hides it and offers the aggressive one. Both need the same
// commandable creature and a target module, so without either neither is shown.
bool OrderDefaultAgressionState::IsActive() {
    SmartAITarget* target = TargetOf(Entity());
    return Commandable(Entity(), Behaviour()) && target && target->AggressionDelta() > 0;
}

void OrderDefaultAgressionState::Use() {
    SmartAITame* tame = Entity();
    // The root serves only as a precondition here, since the order changes the target module and
    // leaves the behaviour tree alone.
    if (!Behaviour()) {
        Engine::Debug::LogException("Behaviour == null" + (Owner() ? Owner()->Name() : std::string()) +
                                        (tame ? tame->ToString() : std::string("null")),
                                    "Exception", this);
        return;
    }
    // Writes 0 instead of subtracting the aggressive amount, so the result does not depend on how
    // the delta was reached.
    if (SmartAITarget* target = TargetOf(tame)) target->SetAggressionDelta(0);
}

// ---- Order: Aggressive

SmartAIBehaviour* OrderAgressiveState::Behaviour() { return KeptBehaviourRoot(Entity(), _behaviour); }

// Zero and negative deltas both qualify, so a creature whose delta was lowered below 0 can still
// be made aggressive.
bool OrderAgressiveState::IsActive() {
    SmartAITarget* target = TargetOf(Entity());
    return Commandable(Entity(), Behaviour()) && target && target->AggressionDelta() < 1;
}

void OrderAgressiveState::Use() {
    if (!Behaviour()) {
        Engine::Debug::LogException("Behaviour == null" + (Owner() ? Owner()->Name() : std::string()), "Exception",
                                    this);
        return;
    }
    // The delta is set, not added: a second use leaves it at 10, and one "Default" order is enough
    // to undo it.
    if (SmartAITarget* target = TargetOf(Entity())) target->SetAggressionDelta(AggressiveDelta);
}

}  // namespace Game::Environment::SmartAI::Modules::TameInteraction
