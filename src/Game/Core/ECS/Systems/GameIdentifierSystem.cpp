/*
 * Keeps a map from id to component together with the lowest and highest key, and hands out new ids
 * just outside that range. InitializeComponent and Reinitialize both end in Register, which writes
 * the id into the component and the map together. Reserved keys sit in their own set but widen the
 * same range, so generated ids avoid them without a search.
 */
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"

#include <algorithm>
#include <limits>
#include <string>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/ECS/Components/InstanceHandlerId.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Core::Development::Systems {

ENGINE_TYPE(GameIdentifierSystem, "Game.Core.Development.Systems.GameIdentifierSystem")
    .Base<Patterns::ECS::AbstractSystem>();

void GameIdentifierSystem::OnEntityCreate(Patterns::ECS::GameEntity* entity) {
    if (auto* id = entity->Get<GameIdComponent>()) InitializeComponent(id);
}

GameIdentifierSystem::GameIdComponent* GameIdentifierSystem::Registered(std::int32_t id) const {
    auto it = _idComponents.find(id);
    return it == _idComponents.end() ? nullptr : it->second.Get();
}

// A new key must pass through here before it is inserted, while HasKeys() is still false for the
// very first one. A first key of 50 then gives the range 50 to 50; after the insertion, the
// initial zeros would count and make it 0 to 50.
void GameIdentifierSystem::Span(std::int32_t key) {
    if (!HasKeys()) low_ = high_ = key;
    low_ = std::min(low_, key);
    high_ = std::max(high_, key);
}

void GameIdentifierSystem::Register(GameIdComponent* idComponent, std::int32_t key) {
    idComponent->SetHandlerId(key);
    Span(key);
    _idComponents[key] = idComponent;
}

bool GameIdentifierSystem::Reserve(std::int32_t key) {
    if (IsReserved(key)) return true;
    if (GameIdComponent* holder = Registered(key)) {
        Engine::Debug::LogError("[GameIdSystem] Cannot reserve GameId " + std::to_string(key) + ": it is in use",
                                holder->Owner());
        return false;
    }
    Span(key);
    reserved_.insert(key);
    return true;
}

void GameIdentifierSystem::Unregister(std::int32_t key) {
    // The erase runs first, so HasKeys() tells whether anything is left. Losing an inner key
    // leaves the range alone; with no key left the old bounds stay, and the next Span replaces
    // them.
    if (!_idComponents.erase(key) || (key != low_ && key != high_) || !HasKeys()) return;
    // The range lost an end: find it again.
    low_ = high_ = _idComponents.empty() ? *reserved_.begin() : _idComponents.begin()->first;
    // The seed above is a key still in use, so widening from it gives exact ends: taking 9 from 3,
    // 7 and 9 leaves 3 to 7.
    for (const auto& [k, holder] : _idComponents) Span(k);
    for (std::int32_t k : reserved_) Span(k);
}

void GameIdentifierSystem::InitializeComponent(GameIdComponent* idComponent) {
    if (!idComponent) return;
    Engine::SceneObject* object = idComponent->Owner();
    if (!object) {
        Engine::Debug::LogError("[GameIdSystem] A GameId component that is on no object cannot be registered");
        return;
    }
    std::int32_t key = idComponent->HandlerId();
    if (key == 0) {
        const auto instanceId = Components::InstanceHandlerId(*object, "[GameIdSystem]");
        key = instanceId ? *instanceId : GenerateId();
    }
    // A destroyed holder reads as none, so its key counts as free and Register overwrites the
    // stale entry.
    GameIdComponent* holder = Registered(key);
    if (!holder && !IsReserved(key)) {
        Register(idComponent, key);
        return;
    }
    if (!holder) {
        Engine::Debug::LogWarning(
            "[GameIdSystem] GameId " + std::to_string(key) + " is reserved: " + object->Name() + " gets another",
            object);
        Register(idComponent, GenerateId());
        return;
    }
    Engine::Debug::LogError(
        "[GameIdSystem] Adding Existing GameId: " + std::to_string(key) + " Object: " + object->Name(), object);
    Engine::Debug::LogError("[GameIdSystem] Colliding with:", holder->Owner());
    Register(idComponent, GenerateId());
}

void GameIdentifierSystem::Release(GameIdComponent* idComponent) {
    // The number alone does not prove ownership: if another component is registered under it, that
    // entry has to stay.
    if (idComponent && Registered(idComponent->HandlerId()) == idComponent) Unregister(idComponent->HandlerId());
}

void GameIdentifierSystem::Reinitialize(GameIdComponent* idComponent) {
    if (!idComponent) return;
    const std::int32_t old = idComponent->HandlerId();
    if (old == 0) {
        Engine::Debug::LogError("Try To Reinitialize not inited GameId", idComponent->Owner());
        return;
    }
    Unregister(old);
    // The old id serves as pivot only if Unregister emptied the registry; otherwise the new id
    // comes from the ends of the whole range, however far from the old one.
    Register(idComponent, GenerateIdAround(old));
}

std::int32_t GameIdentifierSystem::GenerateId() { return GenerateIdAround(0); }

std::int32_t GameIdentifierSystem::GenerateIdAround(std::int32_t pivot) {
    const bool up = 2.0f * Engine::Random::Value() - 1.0f > 0.0f;
    // Held in 64 bits so that a step past either end cannot overflow before it is checked. A range
    // of -4 to 10 offers 11 or -5; with 2147483647 as the highest key, only the lower side fits.
    const std::int64_t low = HasKeys() ? low_ : pivot;
    const std::int64_t high = HasKeys() ? high_ : pivot;
    const std::int64_t above = high + 1, below = low - 1;
    const bool aboveFits = above <= std::numeric_limits<std::int32_t>::max();
    const bool belowFits = below >= std::numeric_limits<std::int32_t>::min();
    if ((up && aboveFits) || !belowFits) return static_cast<std::int32_t>(above);
    return static_cast<std::int32_t>(below);
}

}  // namespace Game::Core::Development::Systems
