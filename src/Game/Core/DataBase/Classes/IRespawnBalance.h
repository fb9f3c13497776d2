#pragma once
#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

// Seconds until a destroyed object respawns; below 0 it never does.
class IRespawnBalance {
public:
    virtual ~IRespawnBalance() = default;
    virtual float RespawnTime() const = 0;
    virtual void SetRespawnTime(float value) = 0;
};

ENGINE_INTERFACE(IRespawnBalance, "Game.DataBase.Classes.IRespawnBalance");

}  // namespace Game::DataBase::Classes
