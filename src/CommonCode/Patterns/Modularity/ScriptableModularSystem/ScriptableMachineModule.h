#pragma once
// Abstract base of a machine module over an owner T; the game defines no kind of it. `IsActive`,
// `IsEnded` and `Entity` throw `Architecture::NotImplementedException` unless a kind supplies them;
// `Initialize(owner)` does nothing.
#include "Architecture/Common/Exceptions.h"
#include "engine/core/Object.h"

namespace Patterns::Modularity::ScriptableModularSystem {

template <class T>
class ScriptableMachineModule : public Engine::Object {
public:
    using Engine::Object::Object;

    virtual bool IsInteruptable() { return _isInteruptable; }
    virtual bool IsActive() { throw Architecture::NotImplementedException("ScriptableMachineModule.IsActive"); }
    virtual bool IsEnded() { throw Architecture::NotImplementedException("ScriptableMachineModule.IsEnded"); }
    virtual T* Entity() { throw Architecture::NotImplementedException("ScriptableMachineModule.Entity"); }
    virtual void Initialize(T* /*owner*/) {}
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual void Invoke() = 0;

private:
    bool _isInteruptable = false;
};

}  // namespace Patterns::Modularity::ScriptableModularSystem
