#pragma once
// The persistence system's index of the live stored components: per stored class (exact class), the
// components in the order they were announced, each once.
//
// Adding and removing cost the same whatever the number of components (an entry is found by the
// component's instance id; a removed entry leaves a gap that a later add closes up).
#include <cstdint>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "engine/core/Ref.h"

namespace Game::Core::Development::Systems {

class GameState {
public:
    explicit GameState(std::vector<std::type_index> serializableTypes);

    const std::vector<std::type_index>& SerializableTypes() const { return _serializableTypes; }

    // The component's exact class is one of the stored classes.
    bool IsComponentSupported(const Patterns::ECS::AbstractComponent* component) const;
    // Appends a supported component unless it is listed already.
    void AddComponent(Patterns::ECS::AbstractComponent* component);
    void RemoveComponent(Patterns::ECS::AbstractComponent* component);
    // The components listed for `type`, in list order; an entry whose component was destroyed without
    // being removed reads empty.
    std::vector<Engine::Ref<Patterns::ECS::AbstractComponent>> GetComponents(std::type_index type) const;
    std::size_t Count(std::type_index type) const;

private:
    struct Entry {
        std::int64_t id = 0;
        Engine::Ref<Patterns::ECS::AbstractComponent> component;
        bool listed = false;  // false: a removed entry
    };
    struct List {
        std::vector<Entry> entries;
        std::unordered_map<std::int64_t, std::size_t> index;
        std::size_t gaps = 0;
        void Compact();
    };
    List* ListOf(std::type_index type, bool create);
    const List* ListOf(std::type_index type) const;

    std::vector<std::type_index> _serializableTypes;
    std::unordered_map<std::type_index, List> _stateContainer;
};

}  // namespace Game::Core::Development::Systems
