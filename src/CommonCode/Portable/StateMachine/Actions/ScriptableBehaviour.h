#pragma once
// An action asset: one step of a state's ordered action sequence. `Invoke()` starts or performs the
// step, `IsComplete` says it has finished (the state then starts the next one), `Clear()` runs when the
// state is left. `ScriptableBehaviour<T>` also receives the state's owner (`Initialize(T*)`, kept in
// `Data`) when its state is bound. C++ cannot give a class and a template one name, so the plain form
// is `ScriptableBehaviour<>`. The game ships no concrete action yet.
#include "CommonCode/Patterns/SimpleStateMachine/IExecutable.h"
#include "engine/core/Ref.h"
#include "engine/resources/SettingsAsset.h"

namespace Portable::StateMachine::Actions {

template <class T = void>
class ScriptableBehaviour;

template <>
class ScriptableBehaviour<void> : public Engine::SettingsAsset,
                                  public Patterns::Portable::SimpleStateMachine::IExecutable<> {
public:
    using Engine::SettingsAsset::SettingsAsset;

    virtual bool IsComplete() = 0;
    void Invoke() override = 0;
    virtual void Clear() {}
};

template <class T>
class ScriptableBehaviour : public ScriptableBehaviour<void> {
public:
    using ScriptableBehaviour<void>::ScriptableBehaviour;

    virtual void Initialize(T* data) { Data = data; }

protected:
    // The owner of the state this action belongs to (none once it is gone).
    Engine::Ref<T> Data;
};

}  // namespace Portable::StateMachine::Actions
