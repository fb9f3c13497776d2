#pragma once
// A module whose owner is a T (the player's corpse module, owner `GameEntity`). Binding to anything
// else, none included, logs "Wrong initialization type. " and keeps the binding.
#include "CommonCode/Patterns/Modularity/SerializableMonoModule.h"
#include "engine/log/Debug.h"

namespace Patterns::Modularity {

template <class T>
class AbstractMonoModule : public SerializableMonoModule {
public:
    // The owner when it is a T. While no owner exists, the first read looks once for a T on this
    // module's own object.
    T* Entity() {
        if (!_entity && !_tryFind) {
            _tryFind = true;
            if (Owner()) _entity = Owner()->template GetComponent<T>();
        }
        return dynamic_cast<T*>(_entity.Get());
    }

    void Initialize(Engine::Component* owner) override {
        if (dynamic_cast<T*>(owner)) {
            SerializableMonoModule::Initialize(owner);
            return;
        }
        Engine::Debug::LogWarning("Wrong initialization type. ", this);
    }
};

}  // namespace Patterns::Modularity
