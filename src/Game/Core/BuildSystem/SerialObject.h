#pragma once
// A row of the slot's game table "SerialObject": a placed object outside every build matrix (also
// boats and the player's corpse). `Position` and `Rotation` (Euler degrees) are vector texts with three
// decimals, "(12.346, 0.500, -3.000)"; `ParsedPosition()` and `EulerRotation()` read them back (parsed
// again while the cached vector is zero).
#include <cstdint>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/types/TypeRegistry.h"

namespace Game::BuildSystem {

class SerialObject {
public:
    SerialObject() = default;
    SerialObject(std::int32_t instanceId, std::string objectId, const Engine::SceneObject& object);

    static std::string VectorText(const Engine::Vector3& v);

    Engine::Vector3 ParsedPosition();
    Engine::Vector3 EulerRotation();
    bool operator==(const SerialObject& other) const { return InstanceId == other.InstanceId; }

    std::int32_t InstanceId = 0;
    std::string ObjectId;
    std::string Rotation;
    std::string Position;

private:
    Engine::Vector3 parsedPosition_{};
    Engine::Vector3 eulerRotation_{};
};

ENGINE_TYPE(SerialObject, "Game.BuildSystem.SerialObject")
    .Field("InstanceId", &SerialObject::InstanceId)
    .With(Packages::SQLiteDatabase::PrimaryKeyAttribute{})
    .Field("ObjectId", &SerialObject::ObjectId)
    .Field("Rotation", &SerialObject::Rotation)
    .Field("Position", &SerialObject::Position);

}  // namespace Game::BuildSystem
