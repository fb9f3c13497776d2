#pragma once
// A timed map event as scene data; its hooks do nothing (no map event is played yet).
#include "Game/GlobalMap/GameEvents/GameEvents.h"
#include "engine/core/Component.h"
#include "engine/text/DateTime.h"

namespace Game::GlobalMap::GameEvents {

class SimpleGameEvent : public Engine::Component {
public:
    Engine::DateTime EndTime;
    GameEvents EventName = GameEvents::WreckOfTheShip;

    virtual void SetActive(bool) {}
    virtual bool InCondition() { return false; }
    void EnterAction() {}
    void ExitAction() {}
};

}  // namespace Game::GlobalMap::GameEvents
