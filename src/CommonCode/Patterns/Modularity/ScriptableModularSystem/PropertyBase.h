#pragma once
// A named value of a state machine's property list (plain data owned by the list). A new property is
// named "Default".
#include <memory>
#include <string>

namespace Patterns::Modularity::ScriptableModularSystem {

class PropertyBase {
public:
    PropertyBase() = default;
    PropertyBase(const PropertyBase&) = default;
    PropertyBase& operator=(const PropertyBase&) = delete;
    virtual ~PropertyBase() = default;

    void Initialize(std::string name) { Name = std::move(name); }
    // A copy of the property's settings, for a copied list (see Property<T>).
    virtual std::shared_ptr<PropertyBase> Clone() const = 0;

    std::string Name = "Default";
};

}  // namespace Patterns::Modularity::ScriptableModularSystem
