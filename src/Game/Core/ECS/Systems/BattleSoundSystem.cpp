/*
 * Picks a hit sound in answer to damage messages on the bus and plays it through the target's
 * damage receiver. The target's balance name is looked up in a table of rows, and only a target
 * without a balance record is considered for the player's sound. That table is scene data, filled
 * ahead of play by the authoring step at the end, so the handler itself never touches the
 * database.
 */
#include "Game/Core/ECS/Systems/BattleSoundSystem.h"

#include "Architecture/EventManager/EventManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"

namespace Game::Core::Development::Systems {

using Game::DataBase::Classes::SourceBalance;

void BattleSoundSystem::Subscribe() {
    if (auto* bus = RootEventManager()) bus->SubscribeTo(this, &BattleSoundSystem::ProcessDamageReceived);
}

void BattleSoundSystem::Unsubscribe() {
    if (auto* bus = RootEventManager()) bus->UnSubscribeTo(this, &BattleSoundSystem::ProcessDamageReceived);
}

void BattleSoundSystem::ProcessDamageReceived(BattleSystem::DamageReceived& e) {
    Patterns::ECS::GameEntity* target = e.Target();
    if (!target) return;
    auto* handler = target->Get<Components::BalanceHandlerComponent>();
    auto* receiver = target->Get<Game::CombatSystem::DamageReceiver>();
    if (handler && handler->SourceBalance()) {
        const std::string& name = handler->SourceBalance()->SourceName();
        for (const auto& config : Tuples) {
            if (config.BalanceId != name) continue;
            // The first row with the name settles the search, even when its sound is null; a later
            // duplicate is never reached.
            if (config.Sound && receiver) config.Sound->Play(receiver->AudioSource());
            return;
        }
        return;
    }
    if (Game::Player::PlayerObject::Is(target->Owner()) && receiver && _defaultAudioPlayer)
        _defaultAudioPlayer->Play(receiver->AudioSource());
}

void BattleSoundSystem::InitializeEditor() {
    Tuples.clear();
    auto db = Game::DataBase::DataBaseManager::BalanceDataBase();
    if (!db) return;
    for (const auto& row : *db->Table<SourceBalance>()) {
        if (row->MaxHealth() <= 0) continue;
        const std::string& name = row->SourceName();
        const bool stone = name.find("Stone") != std::string::npos || name.find("Rock") != std::string::npos ||
                           name.find("Smithy") != std::string::npos;
        // The row shares the sound object, so assigning another default later leaves existing rows
        // unchanged until the table is rebuilt.
        Tuples.push_back(BattleSoundConfig{name, stone ? _defaultAudioStone : _defaultAudio});
    }
}

}  // namespace Game::Core::Development::Systems
