#pragma once
// A named value of type T. `DefaultValue` is authored; the value is run-time state: it starts at T's
// zero value (not at `DefaultValue`), and a copy of the property (a copied list) starts there again.
// `Invoke()` is the kind's reset step.
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/PropertyBase.h"
#include "CommonCode/Patterns/SimpleStateMachine/IExecutable.h"

namespace Patterns::Modularity::ScriptableModularSystem {

template <class T>
class Property : public PropertyBase, public Portable::SimpleStateMachine::IExecutable<> {
public:
    Property() = default;
    // Copies the settings (name, default value); the value starts afresh.
    Property(const Property& other) : PropertyBase(other), DefaultValue(other.DefaultValue) {}

    T Value() const { return _value; }
    void SetValue(T value) { _value = value; }

    T DefaultValue{};

protected:
    T _value{};
};

}  // namespace Patterns::Modularity::ScriptableModularSystem
