#pragma once
// A row of the slot's game table "SerialObject": a placed object outside every build matrix (also
// boats and the player's corpse). One row per `InstanceId` (the primary key; may be negative): writing
// another row under the same id replaces it, and two rows are equal when their ids are.
//
// `Position` and `Rotation` (Euler degrees, each in [0, 360)) are vector texts with three invariant
// decimals: "(12.346, 0.500, -3.000)". `ParsedPosition()` and `EulerRotation()` read them back through
// `ParseExtension::ToVector3`; the vector is cached and parsed again while it is zero (so a row at the
// origin parses on every read). A text that does not parse gives the zero vector and a log line.
#include <cstdint>
#include <optional>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/VectorInt.h"
#include "engine/types/TypeRegistry.h"

namespace Game::BuildSystem {

class SerialObject {
public:
    SerialObject() = default;
    // The object's current world position and rotation.
    SerialObject(std::int32_t instanceId, std::string objectId, const Engine::SceneObject& object);
    // The angles as given (not wrapped).
    SerialObject(std::int32_t instanceId, std::string objectId, const Engine::Vector3& position,
                 const Engine::Vector3& eulerAngles);
    // The rotation's angles, each in [0, 360).
    SerialObject(std::int32_t instanceId, std::string objectId, const Engine::Vector3& position,
                 const Engine::Quaternion& rotation);

    // "({0}, {1}, {2})" with three decimals each.
    static std::string VectorText(const Engine::Vector3& v);
    // The template name of an object name: up to (not including) the first "(".
    static std::string TemplateName(const std::string& objectName);
    // The rotation as Euler angles, each in [0, 360), in the vector text form.
    static std::string RotationText(const Engine::Quaternion& rotation);
    // A derived vector of a text column: the cache, parsed again while it is zero. A text that does
    // not parse logs an error and reads as zero.
    static Engine::Vector3 Parsed(Engine::Vector3& cache, const std::string& text);
    static Engine::Vector3Int Parsed(Engine::Vector3Int& cache, const std::string& text);
    // An integer vector text read without a log: none when it is empty or does not parse.
    static std::optional<Engine::Vector3Int> ReadIntVector(const std::string& text);

    Engine::Vector3 ParsedPosition();
    Engine::Vector3 EulerRotation();
    bool operator==(const SerialObject& other) const { return InstanceId == other.InstanceId; }
    std::string ToString() const;

    std::int32_t InstanceId = 0;
    std::string ObjectId;
    std::string Rotation;
    std::string Position;

private:
    // Each angle in [0, 360) as its three-decimal text shows it.
    static Engine::Vector3 Positive(const Engine::Vector3& euler);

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
