#pragma once
// The wreck of a run's first look at the map ("FIRST_WRECK", no wait, 60 minutes).
//
// `Initialize()`: without a timed event one is created and left without a start (the check at the
// manager's start finds it ended and shows nothing); with one, it starts now.
#include "Game/ShipWreck/GameTimeEvent.h"

namespace Game::ShipWreck {

class FirstWreckEvent : public GameTimeEvent {
public:
    static constexpr const char* Key = "FIRST_WRECK";
    static constexpr float Wait = 0.0f;

    std::string EVENT_KEY() const override { return Key; }
    void Initialize() override;
};

}  // namespace Game::ShipWreck
