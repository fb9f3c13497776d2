/*
 * Runs a ride as two halves that must change together: the option handles the player's side
 * (input, look clamp, character controller) and the module handles the creature's side (seat,
 * agent turning, behaviour state). A use enters through the option's `SetActive`, which calls the
 * module's `SetActive` on the way. The death of either the creature or the player also ends in the
 * option's dismount. Disabling or destroying the module goes through `EndRide`, which undoes both
 * halves without adding an option. Letting go can be repeated, since each step tolerates a ride
 * that is already over.
 */
#include "Game/Creatures/SmartAI/Modules/TameInteraction/RideModule.h"

#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Input/GameInputProcessor.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Creatures/SmartAI/Behaviour/RidedBehaviour.h"
#include "Game/Creatures/SmartAI/Modules/SmartAIMove.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/RideInteraction.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/TameOptionSupport.h"
#include "engine/log/Debug.h"
#include "engine/nav/NavMeshAgent.h"

namespace Game::Environment::SmartAI::Modules::TameInteraction {

using Game::CombatSystem::DamageReceiver;
using Patterns::Modularity::ScriptableModularSystem::SmartAIBehaviour;

namespace {

// Two steps up: the ride module is bound to the tame module, and that one to the creature. A break
// in either gives null, and the callers then skip their work.
Patterns::ECS::GameEntity* CreatureOf(RideModule& ride) {
    SmartAITame* tame = ride.Entity();
    return tame ? tame->Entity() : nullptr;
}

// The module's own object is asked only when no creature is bound; a creature without an agent
// gives null.
Engine::NavMeshAgent* AgentOf(RideModule& ride) {
    Patterns::ECS::GameEntity* creature = CreatureOf(ride);
    if (creature) return creature->GetComponent<Engine::NavMeshAgent>();
    return ride.Owner() ? ride.GetComponent<Engine::NavMeshAgent>() : nullptr;
}

Game::Character::Humanoid::HumanoidController* ControllerOf(Game::Player::PlayerObject* player) {
    if (!player) return nullptr;
    if (auto* controller = player->HumanoidController.Get()) return controller;
    return player->Owner()->GetComponentInChildren<Game::Character::Humanoid::HumanoidController>(true);
}

}  // namespace

SmartAIMove* RideModule::Move() {
    Patterns::ECS::GameEntity* creature = CreatureOf(*this);
    return creature ? creature->Get<SmartAIMove>() : nullptr;
}

SmartAIBehaviour* RideModule::Behaviour() { return BehaviourRootOf(Entity()); }

DamageReceiver* RideModule::DamageReceiver() {
    Patterns::ECS::GameEntity* creature = CreatureOf(*this);
    return creature ? creature->Get<Game::CombatSystem::DamageReceiver>() : nullptr;
}

// Any current rider is let off before the new one is stored, so passing the same rider again takes
// it off and seats it anew.
void RideModule::SetActive(Engine::Transform* rider) {
    if (Engine::Transform* old = _rider.Get()) {
        old->SetParent(nullptr, true);
        // Removed from the remembered receiver, not from a fresh lookup, which could by now find
        // another one or none.
        if (auto* listened = _listened.Get()) listened->OnDie.Remove(this, &RideModule::OnCreatureDie);
        _listened = nullptr;
        if (auto* agent = AgentOf(*this)) agent->SetUpdateRotation(true);
        if (SmartAIBehaviour* root = Behaviour()) root->ChangeState(nullptr);
    }
    _rider = rider;
    if (!rider) return;
    if (auto* receiver = DamageReceiver()) {
        receiver->OnDie.Add(this, &RideModule::OnCreatureDie);
        _listened = receiver;
    }
    if (auto* agent = AgentOf(*this)) agent->SetUpdateRotation(false);
    // Without a seat only the placing is left out: the rider, the listener and the behaviour state
    // are set all the same.
    if (Engine::Transform* seat = RideRoot.Get()) {
        rider->SetParent(seat, true);
        rider->SetLocalPosition({});
    }
    if (SmartAIBehaviour* root = Behaviour())
        root->ChangeState(FirstDirectState<Game::Environment::SmartAI::Behaviour::RidedBehaviour>(*root));
}

RideInteraction* RideModule::Option() {
    if (!Owner()) return nullptr;
    auto* option = GetComponent<RideInteraction>();
    if (!option) {
        option = Owner()->AddComponent<RideInteraction>();
        // Bound at once, because the caller may use the option right away and it reaches this
        // module through `Entity()`.
        option->Initialize(this);
    }
    return option;
}

void RideModule::Reset() {
    // `Option()` leaves an existing option's binding alone, so it is renewed here.
    if (RideInteraction* option = Option()) option->Initialize(this);
}

void RideModule::OnCreatureDie(Game::CombatSystem::DamageReceiver* /*receiver*/, Engine::Transform* /*killer*/) {
    // Goes through the option and not straight to this module's `SetActive`, so that the player's
    // input and look clamp are released as well.
    if (RideInteraction* option = Option()) option->SetActive(false);
}

void RideModule::EndRide() {
    // Disabling and then destroying calls this twice; the second call finds no rider and stops
    // here.
    if (!_rider) return;
    // Read before `SetActive(nullptr)` clears the rider. A rider that is not the player has no
    // controls to give back.
    const bool player = Game::Player::PlayerObject::Is(_rider->Owner());
    if (player) {
        // Looks the option up without `Option()`, which would add a component to an object that is
        // being disabled or destroyed.
        if (auto* option = Owner() ? GetComponent<RideInteraction>() : nullptr) option->StopListening();
        RideInteraction::ReleasePlayer();
    }
    SetActive(nullptr);
}

void RideModule::OnDisable() { EndRide(); }

void RideModule::OnDestroyed() { EndRide(); }

// ---- the option

std::string RideInteraction::MenuName() {
    RideModule* ride = Entity();
    // "Dismount" is also the answer without a seat or without a ride module, not only while
    // someone rides.
    return ride && ride->IsRideable() ? "Saddle" : "Dismount";
}

bool RideInteraction::IsActive() {
    RideModule* ride = Entity();
    SmartAITame* tame = ride ? ride->Entity() : nullptr;
    return tame && tame->IsTamed() && tame->IsAlive();
}

void RideInteraction::Use() {
    RideModule* ride = Entity();
    // Works as a toggle: a free seat mounts, anything else takes the dismount path, which with
    // nobody seated just releases the player's controls.
    SetActive(ride && ride->IsRideable());
}

void RideInteraction::Initialize(Engine::Component* owner) {
    // When something other than a ride module is offered, the one on the same object takes its
    // place; if there is none, the offered owner is passed on.
    if (!dynamic_cast<RideModule*>(owner) && Owner())
        if (auto* ride = GetComponent<RideModule>()) owner = ride;
    InteractionObject::Initialize(owner);
}

SmartAIMove* RideInteraction::Move() {
    RideModule* ride = Entity();
    return ride ? ride->Move() : nullptr;
}

void RideInteraction::SetActive(bool state) {
    RideModule* ride = Entity();
    auto* player = Game::Player::PlayerObject::Instance();
    auto* input = player ? player->Input.Get() : nullptr;
    // Dismounting needs neither a ride module nor a player, as each step checks for itself;
    // mounting requires both.
    if (!state) {
        if (input) input->SetController(nullptr);
        if (ride) ride->SetActive(nullptr);
        ReleasePlayer();
        StopListening();
        return;
    }
    if (!ride || !player) {
        Engine::Debug::LogError(ride ? "[Ride] No player" : "[Ride] No ride module", this);
        return;
    }
    auto* controller = ControllerOf(player);
    auto* cc = controller ? controller->Cc.Get() : nullptr;
    Engine::Transform* body = cc ? &cc->GetTransform() : nullptr;
    // A controller on the player's own object counts as in place (its transform is the player's).
    if (body && body != &player->GetTransform() && body->Parent() != &player->GetTransform())
        Engine::Debug::LogException("[Ride] Parent Was Changed.", "Exception", this);
    // A creature without a move module passes null here, the same value that puts the stick back
    // on the player.
    if (input) input->SetController(ride->Move());
    // Must come before the lines below: seating moves the player, and the controller is then
    // placed at that new position.
    ride->SetActive(&player->GetTransform());
    if (body) {
        body->SetPosition(player->GetTransform().Position());
        body->SetLocalRotation(Engine::Quaternion::Identity());
    }
    if (controller && controller->_targetManager->_clamper) controller->_targetManager->_clamper->ClampY = true;
    // Parenting to the seat kept the world rotation and only the local position was zeroed, so the
    // turn is reset here to line the player up with the seat.
    player->GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
    // Drops a listener left from an earlier mount, so mounting twice in a row does not register
    // the handler twice.
    StopListening();
    if (auto* receiver = player->DamageReceiver()) {
        receiver->OnDie.Add(this, &RideInteraction::OnPlayerDie);
        _playerReceiver = receiver;
    }
}

// Static, so that `EndRide` can release the player even when the ride module has no option.
void RideInteraction::ReleasePlayer() {
    auto* player = Game::Player::PlayerObject::Instance();
    if (!player) return;
    if (auto* input = player->Input.Get()) input->SetController(nullptr);
    auto* controller = ControllerOf(player);
    if (controller && controller->_targetManager->_clamper) controller->_targetManager->_clamper->ClampY = false;
}

void RideInteraction::StopListening() {
    if (auto* receiver = _playerReceiver.Get()) receiver->OnDie.Remove(this, &RideInteraction::OnPlayerDie);
    _playerReceiver = nullptr;
}

void RideInteraction::OnPlayerDie(Game::CombatSystem::DamageReceiver* /*receiver*/, Engine::Transform* /*killer*/) {
    SetActive(false);
}

void RideInteraction::OnDestroyed() {
    // The player's receiver can outlive this option, so the handler must come off before the
    // option is gone.
    StopListening();
    InteractionObject::OnDestroyed();
}

ENGINE_TYPE(RideInteraction, "Game.Environment.SmartAI.Modules.TameInteraction.RideInteraction")
    .Base<Game::Interaction::InteractableModule>();

}  // namespace Game::Environment::SmartAI::Modules::TameInteraction
