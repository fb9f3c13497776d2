/*
 * Lists live components per exact class, using a vector for the order and a hash index from
 * instance id to position. Removal blanks the entry instead of shifting the later ones, so stored
 * positions stay valid until Compact closes the gaps and rebuilds the index.
 */
#include "Game/Core/ECS/Systems/GameState.h"

#include <algorithm>

namespace Game::Core::Development::Systems {

GameState::GameState(std::vector<std::type_index> serializableTypes)
    : _serializableTypes(std::move(serializableTypes)) {}

bool GameState::IsComponentSupported(const Patterns::ECS::AbstractComponent* component) const {
    if (!component) return false;
    // typeid gives the dynamic class, so an object of a class derived from a stored one is not
    // supported unless its own class is in the list.
    const std::type_index type(typeid(*component));
    return std::find(_serializableTypes.begin(), _serializableTypes.end(), type) != _serializableTypes.end();
}

GameState::List* GameState::ListOf(std::type_index type, bool create) {
    auto it = _stateContainer.find(type);
    if (it != _stateContainer.end()) return &it->second;
    return create ? &_stateContainer[type] : nullptr;
}

const GameState::List* GameState::ListOf(std::type_index type) const {
    auto it = _stateContainer.find(type);
    return it == _stateContainer.end() ? nullptr : &it->second;
}

void GameState::AddComponent(Patterns::ECS::AbstractComponent* component) {
    if (!IsComponentSupported(component)) return;
    List& list = *ListOf(typeid(*component), true);
    const std::int64_t id = component->GetInstanceID();
    if (list.index.count(id)) return;
    // The size before the push is the position the new entry will get.
    list.index.emplace(id, list.entries.size());
    list.entries.push_back({id, component, true});
}

void GameState::RemoveComponent(Patterns::ECS::AbstractComponent* component) {
    if (!IsComponentSupported(component)) return;
    List* list = ListOf(typeid(*component), false);
    if (!list) return;
    auto it = list->index.find(component->GetInstanceID());
    if (it == list->index.end()) return;
    list->entries[it->second] = Entry{};
    list->index.erase(it);
    // Compacting waits until more than half the entries are gaps, which spreads its cost over many
    // removals. Of 4 entries, the third removal makes 3 gaps, above 2, and one entry remains.
    if (++list->gaps > list->entries.size() / 2) list->Compact();
}

void GameState::List::Compact() {
    std::erase_if(entries, [](const Entry& e) { return !e.listed; });
    index.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) index.emplace(entries[i].id, i);
    gaps = 0;
}

std::vector<Engine::Ref<Patterns::ECS::AbstractComponent>> GameState::GetComponents(std::type_index type) const {
    std::vector<Engine::Ref<Patterns::ECS::AbstractComponent>> out;
    if (const List* list = ListOf(type)) {
        out.reserve(list->index.size());
        for (const Entry& e : list->entries)
            if (e.listed) out.push_back(e.component);
    }
    return out;
}

std::size_t GameState::Count(std::type_index type) const {
    const List* list = ListOf(type);
    // Counts index entries, so gaps are left out but a component destroyed without being removed
    // still counts.
    return list ? list->index.size() : 0;
}

}  // namespace Game::Core::Development::Systems
