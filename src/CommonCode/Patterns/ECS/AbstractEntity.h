#pragma once
// An alternative entity form that keeps at most one data component per exact class. No entity of the
// game derives from it; `GameEntity` is the entity of every world object.
//
// `AddModule(c)` stores c under its exact class, replacing an earlier one; `RemoveModule(c)` drops the
// entry of c's exact class; `Get` and `HasComponent` look the exact class up; `Create` adds a new
// component of the class to the object (none when it is not an `AbstractComponent`) without storing
// it; `CreateAndAdd` creates and stores; `GetOrCreate` answers the stored one, else `CreateAndAdd`;
// `Destroy<T>` drops the entry and destroys the component. Nothing here raises an event.
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "CommonCode/Patterns/ECS/IEntity.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Patterns::ECS {

class AbstractEntity : public Engine::Component, public IEntity {
public:
    void AddModule(AbstractComponent* component) override;
    void RemoveModule(AbstractComponent* component) override;

    AbstractComponent* Get(std::type_index type) const;
    AbstractComponent* Create(std::type_index type);
    // The stored components that still exist, in the order their classes were first stored.
    std::vector<AbstractComponent*> Modules() const;

    template <class T>
    T* Get() const {
        return static_cast<T*>(Get(typeid(T)));
    }
    template <class T>
    T* Create() {
        static_assert(std::is_base_of_v<AbstractComponent, T>, "entity components are AbstractComponents");
        return Owner()->AddComponent<T>();
    }
    template <class T>
    T* CreateAndAdd() {
        T* component = Create<T>();
        AddModule(component);
        return component;
    }
    template <class T>
    T* GetOrCreate() {
        if (T* stored = Get<T>()) return stored;
        return CreateAndAdd<T>();
    }
    template <class T>
    bool HasComponent() const {
        return Find(typeid(T)) != _modules.end();
    }
    template <class T>
    void Destroy() {
        DestroyEntry(typeid(T));
    }

    std::vector<std::pair<std::type_index, Engine::Ref<AbstractComponent>>> _modules;

private:
    using Entries = std::vector<std::pair<std::type_index, Engine::Ref<AbstractComponent>>>;
    Entries::const_iterator Find(std::type_index type) const;
    void DestroyEntry(std::type_index type);
};

}  // namespace Patterns::ECS
