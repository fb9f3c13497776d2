#pragma once
// A state machine's named properties: `GetProperty<M>(name)` finds the M of that name, else appends a
// new one and names it. A name is found per kind: asking for another kind under a known name makes a
// second entry of that name. `Create<M>()` and `Find<M>()` both give a new, unlisted M named
// "Default"; `Destroy<M>()` does nothing.
//
// Copying the list (Clone) copies every property's settings; the values start afresh.
#include <memory>
#include <string>

#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/PropertyBase.h"
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/ScriptableListManager.h"

namespace Patterns::Modularity::ScriptableModularSystem {

class PropertyList : public ScriptableListManager<std::shared_ptr<PropertyBase>> {
public:
    ENGINE_SETTINGS_ASSET(PropertyList)

    PropertyList() = default;
    explicit PropertyList(std::string name) : ScriptableListManager(std::move(name)) {}
    PropertyList(const PropertyList& other);

    template <class M>
    std::shared_ptr<M> GetProperty(const std::string& name) {
        std::shared_ptr<M> property = FirstOrCreate<M>([&name](M* p) { return p->Name == name; });
        if (property && property->Name != name) property->Name = name;
        return property;
    }

protected:
    std::shared_ptr<PropertyBase> CreateItem(const ItemKind& kind) override { return kind.make(); }
    std::shared_ptr<PropertyBase> FindItem(const ItemKind& kind) override { return kind.make(); }
    void DestroyItem(const ItemKind&) override {}
};

}  // namespace Patterns::Modularity::ScriptableModularSystem
