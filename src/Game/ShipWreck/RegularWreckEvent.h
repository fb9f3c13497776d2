#pragma once
// The wreck of a play session ("GAME_DELAYED_WRECK", 60 minutes).
//
// `Initialize()`: with a started timed event, its key dropped and started again; otherwise one is
// created with a wait of 90 minutes when the preference "GAME_DELAYED_WRECK" exists at that moment
// (else 0) and started (the stored times when the key exists, else new ones).
#include "Game/ShipWreck/GameTimeEvent.h"

namespace Game::ShipWreck {

class RegularWreckEvent : public GameTimeEvent {
public:
    static constexpr const char* Key = "GAME_DELAYED_WRECK";
    static constexpr float DelayedWait = 90.0f;

    std::string EVENT_KEY() const override { return Key; }
    void Initialize() override;
};

}  // namespace Game::ShipWreck
