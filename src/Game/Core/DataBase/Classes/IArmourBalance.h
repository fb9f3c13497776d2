/*
 * Lets code read and change defence values without depending on the class that stores them, such
 * as ArmourData.
 */
#pragma once
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Game::DataBase::Classes {

// Defence values of an armour item or of a damage receiver's balance id.
class IArmourBalance {
public:
    // Virtual so that deleting through an interface pointer runs the implementing class's
    // destructor.
    virtual ~IArmourBalance() = default;
    // Returns a reference, so callers that outlive the record need their own copy.
    virtual const std::string& Source() const = 0;
    virtual void SetSource(std::string value) = 0;
    virtual float PierceDefence() const = 0;
    virtual void SetPierceDefence(float value) = 0;
    virtual float SlashDefence() const = 0;
    virtual void SetSlashDefence(float value) = 0;
    virtual float CrushDefence() const = 0;
    virtual void SetCrushDefence(float value) = 0;
    virtual float DamageAbsorption() const = 0;
    virtual void SetDamageAbsorption(float value) = 0;
};

ENGINE_INTERFACE(IArmourBalance, "Game.DataBase.Classes.IArmourBalance");

}  // namespace Game::DataBase::Classes
