/*
 * Splits a position into a getter and setter per axis, so each axis can be read or written without
 * the others.
 */
#pragma once
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Components {

// A position stored as three single-precision columns.
class ITablePosition {
public:
    virtual ~ITablePosition() = default;
    virtual float PositionX() const = 0;
    virtual void SetPositionX(float value) = 0;
    virtual float PositionY() const = 0;
    virtual void SetPositionY(float value) = 0;
    virtual float PositionZ() const = 0;
    // Moving on all axes takes three calls; between them the position mixes old and new values.
    virtual void SetPositionZ(float value) = 0;
};

ENGINE_INTERFACE(ITablePosition, "Game.Core.Development.Components.ITablePosition");

}  // namespace Game::Core::Development::Components
