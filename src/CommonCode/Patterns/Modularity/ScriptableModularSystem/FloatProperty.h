/*
 * Supplies the number kind of property, whose reset value differs from the 0 it starts with.
 */
#pragma once
// A property holding a number; invoking it sets -1.
#include <memory>

#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/Property.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Modularity::ScriptableModularSystem {

class FloatProperty : public Property<float> {
public:
    void Invoke() override { _value = -1.0f; }
    // Property's copy constructor skips the value, so a property at 5 gives a clone at 0.
    std::shared_ptr<PropertyBase> Clone() const override { return std::make_shared<FloatProperty>(*this); }
};
ENGINE_TYPE(FloatProperty, "Patterns.Modularity.ScriptableModularSystem.FloatProperty").Base<PropertyBase>();

}  // namespace Patterns::Modularity::ScriptableModularSystem
