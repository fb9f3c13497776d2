#pragma once
// One row of the game table "SmartAISaveData": a creature of a group (GroupInstanceId the group's
// handler id), a single creature (-1) or a pet taken over from older saves (0).
//
// Position and Rotation are "(x.xxx, y.yyy, z.zzz)" texts (three decimals, invariant); globalPosition
// and eulerRotation parse them on first read and cache the vector. A stored zero vector is parsed
// again on every read, since the cache cannot tell it from "not parsed yet".
//
// A row from a creature and a group id: `HandlerId` the creature's entity id, `SourceName` its
// balance id, the group id, the receiver's current health (the exception "SmartAI null damage
// receiver " + object name without a receiver), the world position, the world rotation in degrees
// (each 0 to under 360) and the local scale's x. From any entity the same without the health; none
// logs the exception "SmartAISaveData ai Null" and gives an empty row.
// `SetSnapshot(entity)`: the id into its `GameIdComponent`, the world position and rotation, and the
// scale on all three axes when `Scale` is above 0.
#include <cstdint>
#include <string>

#include "Game/Creatures/SmartAI/InstanceSaveData.h"
#include "engine/math/Vector3.h"

namespace Patterns::ECS {
class GameEntity;
}

namespace Game::Environment::SmartAI {

class SmartAI;

class SmartAISaveData : public InstanceSaveData {
public:
    SmartAISaveData() = default;
    SmartAISaveData(SmartAI* ai, std::int32_t groupHandlerId);
    SmartAISaveData(Patterns::ECS::GameEntity* entity, std::int32_t groupHandlerId);

    void SetSnapshot(Patterns::ECS::GameEntity* entity);

    std::string RespawnTime;
    std::string SourceName;
    std::int32_t GroupInstanceId = 0;
    float CurrentHealth = 0.0f;
    float BeastHungerLevel = 0.0f;
    std::string Position;
    std::string Rotation;
    float Scale = 0.0f;

    Engine::Vector3 globalPosition();
    Engine::Vector3 eulerRotation();

    // "(x.xxx, y.yyy, z.zzz)".
    static std::string VectorText(const Engine::Vector3& v);

    std::string ToString() const override;

private:
    // Every column but the health; false (logged) for none.
    bool FromEntity(Patterns::ECS::GameEntity* entity, std::int32_t groupHandlerId);

    Engine::Vector3 _positionCached;
    Engine::Vector3 _rotationCached;
};

ENGINE_TYPE(SmartAISaveData, "Game.Environment.SmartAI.SmartAISaveData")
    .Base<InstanceSaveData>()
    .Field("RespawnTime", &SmartAISaveData::RespawnTime)
    .Field("SourceName", &SmartAISaveData::SourceName)
    .Field("GroupInstanceId", &SmartAISaveData::GroupInstanceId)
    .Field("CurrentHealth", &SmartAISaveData::CurrentHealth)
    .Field("BeastHungerLevel", &SmartAISaveData::BeastHungerLevel)
    .Field("Position", &SmartAISaveData::Position)
    .Field("Rotation", &SmartAISaveData::Rotation)
    .Field("Scale", &SmartAISaveData::Scale);

}  // namespace Game::Environment::SmartAI
