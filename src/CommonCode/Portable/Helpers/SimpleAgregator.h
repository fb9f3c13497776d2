#pragma once
// An accumulator with a threshold of 1: the Invoke forms raise `OnInvoke` with `Value < 1`, alone or
// combined with a given state.
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Helpers {

class SimpleAgregator : public Engine::Component {
public:
    float Value() const { return _value; }
    void SetValue(float value) { _value = value; }

    void Agregate(float f) { _value += f; }
    void Agregate(int f) { Agregate(static_cast<float>(f)); }
    void Multiply(float f) { _value *= f; }
    void Multiply(int f) { Multiply(static_cast<float>(f)); }
    void Clear() { _value = 0.0f; }

    void Invoke() const { OnInvoke.Invoke(Below()); }
    void InvokeAnd(bool state) const { OnInvoke.Invoke(state && Below()); }
    void InvokeOr(bool state) const { OnInvoke.Invoke(state || Below()); }

    float _value = 0.0f;
    Engine::ResponseList<bool> OnInvoke;

private:
    bool Below() const { return _value < 1.0f; }
};

ENGINE_TYPE(SimpleAgregator, "Patterns.Portable.Helpers.SimpleAgregator");

}  // namespace Patterns::Portable::Helpers
