/*
 * Splits a rotation into four separately accessible numbers, leaving storage and any normalising
 * to the implementing class.
 */
#pragma once
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Components {

// A rotation stored as four single-precision columns.
class ITableRotation {
public:
    virtual ~ITableRotation() = default;
    virtual float RotationX() const = 0;
    virtual void SetRotationX(float value) = 0;
    virtual float RotationY() const = 0;
    virtual void SetRotationY(float value) = 0;
    virtual float RotationZ() const = 0;
    virtual void SetRotationZ(float value) = 0;
    virtual float RotationW() const = 0;
    // A full change takes four calls; until the last one the parts mix two rotations and need not
    // have unit length.
    virtual void SetRotationW(float value) = 0;
};

ENGINE_INTERFACE(ITableRotation, "Game.Core.Development.Components.ITableRotation");

}  // namespace Game::Core::Development::Components
