#pragma once
// A condition asset bound to a behaviour component: `IsActive` tests it, `Invoke()` fires it. The live
// conditions of the state machines use their own bases (Portable::StateMachine::Conditions).
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/ScriptableModule.h"
#include "CommonCode/Patterns/SimpleStateMachine/IExecutable.h"
#include "engine/core/Component.h"

namespace Patterns::Modularity::ScriptableModularSystem {

class SerializableCondition : public ScriptableModule<Engine::Component>,
                              public Portable::SimpleStateMachine::IExecutable<> {
public:
    using ScriptableModule::ScriptableModule;
    virtual bool IsActive() = 0;
};

}  // namespace Patterns::Modularity::ScriptableModularSystem
