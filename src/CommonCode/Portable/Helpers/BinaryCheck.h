#pragma once
// A boolean gate: raises `OnInvoke` when the given state and `State` pass the test.
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Helpers {

class BinaryCheck : public Engine::Component {
public:
    // Both true.
    void And(bool state) { RaiseWhen(state && State); }
    // They differ.
    void Xor(bool state) { RaiseWhen(state != State); }
    // They are equal.
    void Match(bool state) { RaiseWhen(state == State); }

    bool State = false;
    Engine::ResponseList<> OnInvoke;

private:
    void RaiseWhen(bool pass) const {
        if (pass) OnInvoke.Invoke();
    }
};

ENGINE_TYPE(BinaryCheck, "Patterns.Portable.Helpers.BinaryCheck");

}  // namespace Patterns::Portable::Helpers
