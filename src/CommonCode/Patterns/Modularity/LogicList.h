#pragma once
// A managed mono list that binds its items to itself: `AddModule(item)` lists it and, unless it is the
// list itself, calls `item->Initialize(list)`; `RemoveModule(item)` unlists it and, unless it is the list
// itself or no longer exists, calls `item->Initialize(none)`. `Create<M>` (find-child-or-create on the
// list's object) and `Find<M>` (object, then active descendants) bind what they give; neither lists it.
// `Destroy<M>` takes the first M out of the list and destroys it. No list of the game derives from it.
#include "CommonCode/Patterns/Modularity/ManageableMonoList.h"
#include "CommonCode/Patterns/Modularity/ModuleBinding.h"
#include "engine/core/Runtime.h"

namespace Patterns::Modularity {

template <class T>
class LogicList : public ManageableMonoList<T> {
public:
    void AddModule(T* module) override {
        MonoList<T>::AddModule(module);
        ModuleBinding::Bind(module, this);
    }
    void RemoveModule(T* module) override {
        MonoList<T>::RemoveModule(module);
        ModuleBinding::Unbind(module, this);
    }

protected:
    Engine::Component* CreateModule(const ModuleType& type) override {
        return ModuleBinding::BindFound<T>(type.findChildOrCreate(this), this);
    }
    Engine::Component* FindModule(const ModuleType& type) override {
        return ModuleBinding::BindFound<T>(type.findChild(this), this);
    }
    void DestroyModule(const ModuleType& type) override {
        T* module = this->_modules.FirstWhere([&type](T* m) { return type.isA(m); });
        if (!module) return;
        this->_modules.Remove(module);
        Engine::Runtime::Current().Destroy(module);
    }
};

}  // namespace Patterns::Modularity
