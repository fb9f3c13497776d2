#pragma once
// The bus message of a player's hit that did (almost) nothing: shown as a tip, and the craft view
// suggests a weapon that gets through the target's armour.
#include <string>

#include "Game/Tips/TipsListener.h"
#include "engine/types/TypeRegistry.h"

namespace Game::CombatSystem {

class NoDamageEvent : public Game::Tips::TipsListener::ITipMessage {
public:
    static constexpr const char* Text = "You cant do damage. Use other weapon.";

    explicit NoDamageEvent(std::string entityBalanceId) : entityBalanceId_(std::move(entityBalanceId)) {}

    const std::string& EntityBalanceId() const { return entityBalanceId_; }
    std::string Message() const override { return Text; }

private:
    std::string entityBalanceId_;
};

ENGINE_TYPE(NoDamageEvent, "Game.CombatSystem.NoDamageEvent").Implements<Game::Tips::TipsListener::ITipMessage>();

}  // namespace Game::CombatSystem
