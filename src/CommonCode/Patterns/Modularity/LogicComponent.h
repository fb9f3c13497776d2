#pragma once
// A logic module of a host T (a `ComponentsManager` kind: `GameEntity`, `PlayerObject`, ...).
//
// At creation, an unbound logic module joins the first T on its own object through that host's
// `AddModule` (listed and bound). One on another object than its host is bound only when the host's
// `AddModule`, `FirstOrCreate`, `Create<M>` or `Find<M>` reaches it (the last two bind without listing).
// A host created first lists and binds it itself; either order gives the same list and owner.
#include "CommonCode/Patterns/Modularity/SerializableMonoModule.h"

namespace Patterns::Modularity {

template <class T>
class LogicComponent : public SerializableMonoModule {
public:
    // The owner when it is a T, else none (no lookup).
    T* Entity() { return dynamic_cast<T*>(_entity.Get()); }

    void OnCreate() override {
        if (Entity()) return;
        if (T* host = Owner()->template GetComponent<T>()) host->AddModule(this);
    }
};

}  // namespace Patterns::Modularity
