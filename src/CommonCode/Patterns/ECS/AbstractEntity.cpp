/*
 * Keeps components in a small list of class and reference pairs, searched linearly by exact class.
 * Adding, removing and reading all go through Find, which is what holds the list to one entry per
 * class. The references do not keep components alive, so readers must expect null from a stored
 * entry.
 */
#include "CommonCode/Patterns/ECS/AbstractEntity.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::ECS {

ENGINE_TYPE(AbstractEntity, "Patterns.ECS.AbstractEntity").Implements<IEntity>();
ENGINE_INTERFACE(IEntity, "Patterns.ECS.IEntity");

AbstractEntity::Entries::const_iterator AbstractEntity::Find(std::type_index type) const {
    return std::find_if(_modules.begin(), _modules.end(), [type](auto& e) { return e.first == type; });
}

void AbstractEntity::AddModule(AbstractComponent* component) {
    if (!component) return;
    // This is the runtime class, so a derived component is not found when asked for by its base.
    const std::type_index type = typeid(*component);
    auto it = Find(type);
    if (it != _modules.end()) {
        // Find gives a const iterator, so the entry is reached by index; replacing it keeps its
        // place in the order.
        _modules[static_cast<std::size_t>(it - _modules.begin())].second = component;
        return;
    }
    _modules.emplace_back(type, component);
}

void AbstractEntity::RemoveModule(AbstractComponent* component) {
    if (!component) return;
    // Matches by class alone, so the entry goes even if it holds another component of that class.
    auto it = Find(typeid(*component));
    if (it != _modules.end()) _modules.erase(it);
}

AbstractComponent* AbstractEntity::Get(std::type_index type) const {
    auto it = Find(type);
    return it == _modules.end() ? nullptr : it->second.Get();
}

AbstractComponent* AbstractEntity::Create(std::type_index type) {
    const Engine::TypeInfo* info = Engine::TypeRegistry::Find(type);
    // All three checks are needed: the class must be registered, be creatable as a component and
    // derive from AbstractComponent.
    if (!info || !info->Component() || !info->IsA<AbstractComponent>()) {
        Engine::Debug::LogError(
            std::string("[AbstractEntity] -> Create: not an entity component class: ") + type.name(), this);
        return nullptr;
    }
    return dynamic_cast<AbstractComponent*>(Owner()->AddComponent(*info->Component()));
}

std::vector<AbstractComponent*> AbstractEntity::Modules() const {
    std::vector<AbstractComponent*> out;
    for (auto& [type, ref] : _modules)
        if (AbstractComponent* c = ref.Get()) out.push_back(c);
    return out;
}

void AbstractEntity::DestroyEntry(std::type_index type) {
    auto it = Find(type);
    if (it == _modules.end()) return;
    // The pointer is read before the erase, which invalidates the iterator. The entry is gone by
    // the time Destroy is called.
    AbstractComponent* component = it->second.Get();
    _modules.erase(it);
    if (component) Engine::Runtime::Current().Destroy(component);
}

}  // namespace Patterns::ECS
