#pragma once
// Base of the creature save rows: the creature's entity id (primary key) and a scene name.
#include <cstdint>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "Game/Core/ECS/Components/IGameIdentifier.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::SmartAI {

class InstanceSaveData {
public:
    InstanceSaveData() = default;
    InstanceSaveData(std::int32_t handlerId, std::string scene) : HandlerId(handlerId), Scene(std::move(scene)) {}
    explicit InstanceSaveData(const Game::Core::Development::Components::IGameIdentifier& identifier)
        : HandlerId(identifier.HandlerId()) {}
    virtual ~InstanceSaveData() = default;

    std::int32_t HandlerId = 0;
    std::string Scene;

    // Writes `HandlerId` into the identifier.
    void SetSnapshot(Game::Core::Development::Components::IGameIdentifier& identifier) const {
        identifier.SetHandlerId(HandlerId);
    }

    // Rows are the same creature when their ids are.
    std::size_t GetHashCode() const { return static_cast<std::size_t>(HandlerId); }
    bool operator==(const InstanceSaveData& other) const { return GetHashCode() == other.GetHashCode(); }
    // "[HandlerId {0} | Scene {1}]"
    virtual std::string ToString() const {
        return "[HandlerId " + std::to_string(HandlerId) + " | Scene " + Scene + "]";
    }
};

ENGINE_TYPE(InstanceSaveData, "Game.Environment.SmartAI.InstanceSaveData")
    .Field("HandlerId", &InstanceSaveData::HandlerId)
    .With(Packages::SQLiteDatabase::PrimaryKeyAttribute{})
    .Field("Scene", &InstanceSaveData::Scene);

}  // namespace Game::Environment::SmartAI
