#pragma once
// The tip that a pet is hungry: "Your animal {0} is hungry" with the pet's display name.
#include <string>

#include "Game/Tips/TipsListener.h"
#include "engine/types/TypeRegistry.h"

namespace Game {

class TamedAnimalHungry : public Game::Tips::TipsListener::ITipMessage {
public:
    explicit TamedAnimalHungry(std::string balanceDisplayName = {})
        : _balanceDisplayName(std::move(balanceDisplayName)) {}

    std::string Message() const override {
        std::string text = _message;
        const auto at = text.find("{0}");
        if (at != std::string::npos) text.replace(at, 3, _balanceDisplayName);
        return text;
    }

private:
    std::string _balanceDisplayName;
    std::string _message = "Your animal {0} is hungry";
};

ENGINE_TYPE(TamedAnimalHungry, "Game.TamedAnimalHungry").Implements<Game::Tips::TipsListener::ITipMessage>();

}  // namespace Game
