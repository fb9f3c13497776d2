#pragma once
// Role interfaces of a world object's or creature's design record. Interfaces that share a base
// inherit it virtually, so one record holds it once.
#include <cstdint>
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

class IBalance {
public:
    virtual ~IBalance() = default;
    virtual const std::string& SourceName() const = 0;
    virtual void SetSourceName(std::string value) = 0;
};

class IDamageReceiverBalance : public virtual IBalance {
public:
    virtual std::int32_t MaxHealth() const = 0;
};

class IDropBalance : public virtual IBalance {
public:
    virtual bool CanPickup() const = 0;
    virtual float InteractTime() const = 0;
    virtual bool HasPeriodicDrop() const = 0;
    virtual float DropPeriod() const = 0;
};

ENGINE_INTERFACE(IBalance, "Game.DataBase.Classes.IBalance");
ENGINE_INTERFACE(IDamageReceiverBalance, "Game.DataBase.Classes.IDamageReceiverBalance").Implements<IBalance>();
ENGINE_INTERFACE(IDropBalance, "Game.DataBase.Classes.IDropBalance").Implements<IBalance>();

}  // namespace Game::DataBase::Classes
