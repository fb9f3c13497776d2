#pragma once
// The entity of a world object: the module host of every module on its scene object, and the
// announcer of its life to the entity systems through four class-wide events.
//
// Creation (the creation hook, once per component):
//   1. `Initialize()`: every `SerializableMonoModule` of the object (not of descendants) that is not
//      listed yet is appended, in component order, with no binding and no event; then every listed
//      module, in list order, is bound with `Initialize(entity)` (the entity binds itself, so its own
//      owner is itself). A listed module that no longer exists logs the error "NULL MODULE " + the
//      object's name and the walk goes on.
//   2. A copy of the list is taken.
//   3. `OnCreated(entity)`: with a registry enabled, `EntityManager::AddEntity` lists the entity and
//      every system's `OnEntityCreate` runs. A component added here is announced at once.
//   4. `OnComponentAdded` for every `AbstractComponent` of the copy, in order.
// So systems see `OnEntityCreate` before the components the entity was born with are announced, and
// components added during `OnEntityCreate` are announced before those.
// Destruction (the destroy hook): `OnComponentDestroy` for every listed `AbstractComponent` that still
// exists, in list order; the list and the registry stay as they are.
// The binding walk and the destruction walk run over the live list: a module's `Initialize` or a
// handler of `OnComponentDestroy` that adds or removes a module of this entity ends that walk with an
// error naming the object. Step 4 walks its copy and has no such limit.
//
// Announcing: only `AbstractComponent` modules raise the component events. `AddModule` raises
// `OnComponentAdded` on every call (also for a module already listed); `RemoveModule` raises
// `OnComponentRemoved` on every call (also for a module that was not listed).
//
// Look-ups: `Get<M>()`, `GetOrCreate<M>()`, `TryGet<M>()` and `Destroy<M>()` are is-a (M or derived);
// `Get(type)` and `HasComponent<M>()` are exact (a derived class does not count).
// Creation: `Create<M>()` finds an M on the object, else on an active descendant, else adds one to the
// object; it is bound, not listed, not announced (fill it in, then `AddModule`). `CreateAndAdd<M>()`
// and `GetOrCreate<M>()` announce at once.
//
// Event handlers run in subscription order on the main thread; one that throws ends that raise and
// reaches the operation that raised it.
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "CommonCode/Patterns/ICloneable.h"
#include "CommonCode/Patterns/Modularity/ComponentsManager.h"
#include "engine/events/Event.h"

namespace Patterns::ECS {

class AbstractComponent;

class GameEntity : public Modularity::ComponentsManager, public ICloneable<GameEntity> {
public:
    using SerializableMonoModule = Modularity::SerializableMonoModule;
    using ComponentsManager::Create;
    using ComponentsManager::Destroy;
    using ComponentsManager::Get;
    using ComponentsManager::Initialize;

    static Engine::Event<GameEntity*>& OnCreated();
    static Engine::Event<AbstractComponent*>& OnComponentAdded();
    static Engine::Event<AbstractComponent*>& OnComponentRemoved();
    static Engine::Event<AbstractComponent*>& OnComponentDestroy();

    // `_sourceName` when set; otherwise the object's name up to the first blank or "(" (stored, so
    // later reads keep it: "Stone (12)" and "Stone(Clone)" give "Stone", "Big Rock" gives "Big").
    const std::string& BalanceId();
    void SetBalanceId(std::string id) { _sourceName = std::move(id); }
    // Takes over the source's `_sourceName` as it is (possibly empty).
    void Copy(const GameEntity& source) override;
    // Forgets the balance id: the next read derives it from the name again.
    virtual void Clear();

    void AddModule(SerializableMonoModule* module) override;
    void RemoveModule(SerializableMonoModule* module) override;

    // The first listed module whose exact class is `type`, else none.
    virtual SerializableMonoModule* Get(std::type_index type);
    template <class M>
    M* CreateAndAdd() {
        M* component = Create<M>();
        if (component) AddModule(component);
        return component;
    }
    template <class M>
    M* GetOrCreate() {
        return FirstOrCreate<M>();
    }
    // Unlists the listed M (raising `OnComponentRemoved`); the component stays on the object.
    template <class M>
    void Delete() {
        if (M* component = Get<M>()) RemoveModule(component);
    }
    template <class M>
    bool TryGet(M*& component) {
        component = Get<M>();
        return component != nullptr;
    }
    // True when a module of exactly class M is listed.
    template <class M>
    bool HasComponent() const {
        return HasModule(typeid(M));
    }
    // Unlists every listed module whose exact class is not among `skipTypes` (the entity itself
    // included, unless skipped), each with `RemoveModule`. The components stay on the object.
    void Destroy(const std::vector<std::type_index>& skipTypes);

    void OnCreate() override;
    void OnDestroyed() override;
    void Initialize() override;

    // The explicit balance id (scene data).
    std::string _sourceName;

private:
    // Stops a walk over the live list that the list changed under; true when it did.
    bool ListChanged(std::uint64_t version, const char* walk);
};

}  // namespace Patterns::ECS
