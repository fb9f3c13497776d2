#pragma once
// A list of the components that currently serve a controller, with add and remove callbacks.
// Duplicates are allowed; removing takes out the first occurrence. The remove callback runs also
// for an item that was not listed.
#include <algorithm>
#include <functional>
#include <vector>

#include "Architecture/Core/Components/IComponent.h"
#include "engine/events/Event.h"

namespace Architecture::Core::Components {

template <class TComponent>
class ComponentsAggregator : public IComponentsAggregator1<TComponent> {
public:
    using Callback = std::function<void(TComponent*)>;

    explicit ComponentsAggregator(Callback onAddCallback = {}, Callback onRemoveCallback = {}) {
        if (onAddCallback) OnAddCallback.Add(std::move(onAddCallback));
        if (onRemoveCallback) OnRemoveCallback.Add(std::move(onRemoveCallback));
    }

    const std::vector<TComponent*>& Modules() const override { return _modules; }

    // Replaces the whole list; no callback runs.
    void InitializeModules(std::vector<TComponent*> states) { _modules = std::move(states); }

    void AddModule(TComponent* item) override {
        _modules.push_back(item);
        OnAddCallback.Raise(item);
    }

    void RemoveModule(TComponent* item) override {
        auto it = std::find(_modules.begin(), _modules.end(), item);
        if (it != _modules.end()) _modules.erase(it);
        OnRemoveCallback.Raise(item);
    }

    Engine::Event<TComponent*> OnAddCallback;
    Engine::Event<TComponent*> OnRemoveCallback;

private:
    std::vector<TComponent*> _modules;
};

}  // namespace Architecture::Core::Components
