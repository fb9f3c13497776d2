#pragma once
// A UI slot: a module that keeps the list of its modules and hands them out by type. Slots are
// modules too, so they nest.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "CommonCode/Patterns/Modularity/IManagableList.h"
#include "CommonCode/Patterns/Modularity/IModuleList.h"
#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Patterns::Portable::UI::UISlot {

class UIModulesHandler : public UIModule,
                         public Modularity::IModuleList<UIModule>,
                         public Modularity::IManagableList<UIModule> {
public:
    using UIModule::Initialize;
    template <class T>
    using Predicate = std::function<bool(T*)>;

    // Gathers the modules of this object and its descendants (inactive ones included). Modules that
    // a nested SimpleUISlot owns stay with it.
    void Initialize() override;
    // Takes the list as it is, nothing else.
    void Initialize(const std::vector<UIModule*>& states);

    std::vector<UIModule*> Modules() const override;
    void InitializeModules(const std::vector<UIModule*>& states) override;
    // Ignored for none or a listed module; otherwise appended and bound to this slot.
    void AddModule(UIModule* module) override;
    // Removed when listed; its stored owner stays.
    void RemoveModule(UIModule* state) override;
    // Calls Clear() of every live listed module except this slot and its own owner.
    void Clear() override;

    // The first listed T that passes the predicate (when one is given).
    template <class T>
    T* Get(Predicate<T> predicate = nullptr) {
        for (UIModule* m : Modules()) {
            auto* t = dynamic_cast<T*>(m);
            if (t && (!predicate || predicate(t))) return t;
        }
        return nullptr;
    }
    // Get, else a T found on this object or its active descendants (registered, predicate not
    // applied), else a new T on this object (registered and initialized).
    template <class T>
    T* FirstOrCreate(Predicate<T> predicate = nullptr) {
        if (T* t = Get<T>(predicate)) return t;
        if (T* found = Find<T>()) {
            AddModule(found);
            return found;
        }
        T* created = Create<T>();
        if (created) {
            AddModule(created);
            created->Initialize();
        }
        return created;
    }
    // The index-th listed T; an index at or past the end logs "OutOfRange".
    template <class T>
    T* ByIndex(int index) {
        std::vector<T*> of;
        for (UIModule* m : Modules())
            if (auto* t = dynamic_cast<T*>(m)) of.push_back(t);
        if (index >= static_cast<int>(of.size())) {
            Engine::Debug::LogException("OutOfRange", "ArgumentOutOfRangeException", this);
            return nullptr;
        }
        if (index < 0) return nullptr;
        return of[static_cast<std::size_t>(index)];
    }
    // The T on this object, else the first in its active descendants; not registered.
    template <class T>
    T* Find() {
        if (T* t = Owner()->GetComponent<T>()) return t;
        return Owner()->GetComponentInChildren<T>(false);
    }
    // A new T on this object (a SimpleUISlot registers it through the module's creation hook).
    template <class T>
    T* Create() {
        return Owner()->AddComponent<T>();
    }
    template <class T>
    [[noreturn]] void Destroy() {
        throw std::logic_error("UIModulesHandler::Destroy is not implemented");
    }

    // By run-time class (the wiring step uses these).
    UIModule* Find(const Engine::ComponentTypeInfo& type);
    UIModule* Create(const Engine::ComponentTypeInfo& type);

protected:
    // Handles: a module destroyed elsewhere drops out of Modules() instead of dangling.
    std::vector<Engine::Ref<UIModule>> _modules;
};

}  // namespace Patterns::Portable::UI::UISlot
