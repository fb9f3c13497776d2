/*
 * Implements an entity as a module list plus four events shared by all entities. Creation fills
 * and binds the list, then announces the entity, then its components; destruction announces the
 * components again. Later additions and removals go through AddModule and RemoveModule, which do
 * the base class's list work first and raise the event after it. Walks over the live list compare
 * its version number to notice changes made by the code they call.
 */
#include "CommonCode/Patterns/ECS/GameEntity.h"

#include <algorithm>

#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::ECS {

ENGINE_TYPE(GameEntity, "Patterns.ECS.GameEntity")
    .Base<Modularity::ComponentsManager>()
    .Field("_sourceName", &GameEntity::_sourceName);

Engine::Event<GameEntity*>& GameEntity::OnCreated() {
    // Built on the first call, so a subscriber can register at any time without depending on the
    // initialization order of other source files.
    static Engine::Event<GameEntity*> event;
    return event;
}
Engine::Event<AbstractComponent*>& GameEntity::OnComponentAdded() {
    static Engine::Event<AbstractComponent*> event;
    return event;
}
Engine::Event<AbstractComponent*>& GameEntity::OnComponentRemoved() {
    static Engine::Event<AbstractComponent*> event;
    return event;
}
Engine::Event<AbstractComponent*>& GameEntity::OnComponentDestroy() {
    static Engine::Event<AbstractComponent*> event;
    return event;
}

const std::string& GameEntity::BalanceId() {
    if (!_sourceName.empty()) return _sourceName;
    const std::string& name = Owner()->Name();
    // Without a blank or parenthesis, find_first_of returns npos and substr keeps the whole name.
    _sourceName = name.substr(0, name.find_first_of(" ("));
    return _sourceName;
}

void GameEntity::Copy(const GameEntity& source) { _sourceName = source._sourceName; }

void GameEntity::Clear() { _sourceName.clear(); }

void GameEntity::AddModule(SerializableMonoModule* module) {
    ComponentsManager::AddModule(module);
    if (auto* component = dynamic_cast<AbstractComponent*>(module)) OnComponentAdded().Raise(component);
}

void GameEntity::RemoveModule(SerializableMonoModule* module) {
    ComponentsManager::RemoveModule(module);
    if (auto* component = dynamic_cast<AbstractComponent*>(module)) OnComponentRemoved().Raise(component);
}

Modularity::SerializableMonoModule* GameEntity::Get(std::type_index type) {
    return _modules.FirstWhere([type](SerializableMonoModule* m) { return std::type_index(typeid(*m)) == type; });
}

void GameEntity::Destroy(const std::vector<std::type_index>& skipTypes) {
    // Iterates over a copy because RemoveModule changes the list. A handler may destroy a later
    // component meanwhile, hence the null test on each reference.
    const std::vector<Engine::Ref<SerializableMonoModule>> listed = _modules.Refs();
    for (auto& ref : listed) {
        SerializableMonoModule* module = ref.Get();
        if (!module) continue;
        if (std::find(skipTypes.begin(), skipTypes.end(), std::type_index(typeid(*module))) != skipTypes.end())
            continue;
        RemoveModule(module);
    }
}

void GameEntity::Initialize() {
    // Fills the list completely before the first bind, so a module's Initialize can already look
    // up siblings that come after it.
    for (SerializableMonoModule* module : Owner()->GetComponents<SerializableMonoModule>()) _modules.Add(module);
    // Read after the appends above, so that they do not count as a change during the walk.
    const std::uint64_t version = _modules.Version();
    for (std::size_t i = 0; i < _modules.Size(); ++i) {
        SerializableMonoModule* module = _modules.At(i);
        if (!module) {
            Engine::Debug::LogError("NULL MODULE " + Owner()->Name(), Owner());
            continue;
        }
        module->Initialize(this);
        if (ListChanged(version, "binding its modules")) return;
    }
}

void GameEntity::OnCreate() {
    Initialize();
    // Taken before the event because AddModule announces later additions itself. With A and B born
    // and C added by a handler, the order is C, A, B, and C is not announced twice.
    const std::vector<Engine::Ref<SerializableMonoModule>> born = _modules.Refs();
    OnCreated().Raise(this);
    for (auto& module : born)
        if (auto* component = dynamic_cast<AbstractComponent*>(module.Get())) OnComponentAdded().Raise(component);
}

void GameEntity::OnDestroyed() {
    const std::uint64_t version = _modules.Version();
    for (std::size_t i = 0; i < _modules.Size(); ++i) {
        auto* component = dynamic_cast<AbstractComponent*>(_modules.At(i));
        if (!component) continue;
        OnComponentDestroy().Raise(component);
        // Tested after each raise, since a changed list could shift the indexes and make the loop
        // skip or repeat a module.
        if (ListChanged(version, "announcing its destruction")) return;
    }
}

bool GameEntity::ListChanged(std::uint64_t version, const char* walk) {
    if (_modules.Version() == version) return false;
    Engine::Debug::LogError(
        std::string("[GameEntity] -> The module list of ") + Owner()->Name() + " changed while " + walk + "; stopped",
        Owner());
    return true;
}

}  // namespace Patterns::ECS
