#pragma once
// Contracts of the component aggregator pattern: a scene component serving a controller, the
// controller's aggregator of such components, and the controller that exposes it.
#include <vector>

namespace Architecture::Core::Components {

class IComponent {
public:
    virtual ~IComponent() = default;
};

template <class TController>
class IComponent1 : public IComponent {
public:
    virtual TController* Controller() const = 0;
};

class IComponentsAggregator {
public:
    virtual ~IComponentsAggregator() = default;
};

// Items are held by reference (pointers), in order of addition.
template <class TComponent>
class IComponentsAggregator1 : public IComponentsAggregator {
public:
    virtual const std::vector<TComponent*>& Modules() const = 0;
    virtual void AddModule(TComponent* item) = 0;
    virtual void RemoveModule(TComponent* item) = 0;
};

// `Components()` is null while the controller has not made its aggregator yet.
template <class TAggregator>
class IComponentsController {
public:
    virtual ~IComponentsController() = default;
    virtual TAggregator* Components() = 0;
};

}  // namespace Architecture::Core::Components
