#pragma once
// A condition asset of the scriptable state machine: `IsActive` is its test, `Invoke()` what firing it
// does (a machine fires the active in-conditions of a state it enters and the active out-conditions of
// a state it leaves). Its owner is a behaviour component of the scene, bound by the module binding
// `Initialize(object)` (a state binds its conditions to its entity). Every owner's tree holds private
// clones, so a timer or one-shot flag belongs to one owner.
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/ScriptableModule.h"
#include "CommonCode/Patterns/SimpleStateMachine/IExecutable.h"
#include "CommonCode/Portable/StateMachine/Conditions/ICondition.h"
#include "engine/core/Component.h"

namespace Portable::StateMachine::Conditions {

class ScriptableCondition : public Patterns::Modularity::ScriptableModularSystem::ScriptableModule<Engine::Component>,
                            public ICondition,
                            public Patterns::Portable::SimpleStateMachine::IExecutable<> {
public:
    using ScriptableModule::ScriptableModule;
};

}  // namespace Portable::StateMachine::Conditions
