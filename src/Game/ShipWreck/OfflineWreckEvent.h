#pragma once
// The wreck that waits a day ("OFFLINE_DELAYED_WRECK", 1440 minutes, 60 minutes).
//
// `Initialize()`: with a timed event, its key dropped and started again; without, one is created and
// started (the stored times when its key exists, else a start one day from now). `Notify` (scene
// data) is handed to the timed event, which does not use it.
#include "Game/ShipWreck/GameTimeEvent.h"

namespace Game::ShipWreck {

class OfflineWreckEvent : public GameTimeEvent {
public:
    static constexpr const char* Key = "OFFLINE_DELAYED_WRECK";
    static constexpr float Wait = 1440.0f;

    bool Notify = false;

    std::string EVENT_KEY() const override { return Key; }
    void Initialize() override;
};

}  // namespace Game::ShipWreck
