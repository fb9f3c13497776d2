#pragma once
// One row of the game table "SmartAISaveData": a creature of a group (GroupInstanceId the group's
// handler id), a single creature (-1) or a pet taken over from older saves (0).
//
// Position and Rotation are "(x.xxx, y.yyy, z.zzz)" texts (three decimals, invariant); globalPosition
// and eulerRotation parse them on first read and cache the vector. A stored zero vector is parsed
// again on every read, since the cache cannot tell it from "not parsed yet".
#include <cstdint>
#include <string>

#include "Game/Creatures/SmartAI/InstanceSaveData.h"
#include "engine/math/Vector3.h"

namespace Game::Environment::SmartAI {

class SmartAISaveData : public InstanceSaveData {
public:
    SmartAISaveData() = default;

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
