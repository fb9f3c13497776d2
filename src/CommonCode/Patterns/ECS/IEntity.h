#pragma once
// The contract of an entity: `AddModule`, `RemoveModule`, and the typed `HasComponent<T>`, `Get<T>`,
// `Create<T>`, `CreateAndAdd<T>`, `GetOrCreate<T>`, `Destroy<T>`. Member templates cannot be virtual,
// so implementers provide those as ordinary member templates and this contract names only the two
// virtual operations.
namespace Patterns::ECS {

class AbstractComponent;

class IEntity {
public:
    virtual ~IEntity() = default;
    virtual void AddModule(AbstractComponent* component) = 0;
    virtual void RemoveModule(AbstractComponent* component) = 0;
};

}  // namespace Patterns::ECS
