#include "Game/Core/BuildSystem/SerialObject.h"

#include "CommonCode/Patterns/ParseExtension.h"
#include "Game/Core/DataBase/GameTables.h"
#include "engine/text/Invariant.h"

namespace Game::BuildSystem {

[[maybe_unused]] const bool serialObjectTable = Game::DataBase::GameTables::Register<SerialObject>("SerialObject");

SerialObject::SerialObject(std::int32_t instanceId, std::string objectId, const Engine::SceneObject& object)
    : InstanceId(instanceId),
      ObjectId(std::move(objectId)),
      Rotation(VectorText(object.GetTransform().EulerAngles())),
      Position(VectorText(object.GetTransform().Position())) {}

std::string SerialObject::VectorText(const Engine::Vector3& v) {
    return "(" + Engine::Invariant::FormatFixed(v.x, 3) + ", " + Engine::Invariant::FormatFixed(v.y, 3) + ", " +
           Engine::Invariant::FormatFixed(v.z, 3) + ")";
}

Engine::Vector3 SerialObject::ParsedPosition() {
    if (parsedPosition_ == Engine::Vector3{}) parsedPosition_ = Patterns::ParseExtension::ToVector3(Position);
    return parsedPosition_;
}

Engine::Vector3 SerialObject::EulerRotation() {
    if (eulerRotation_ == Engine::Vector3{}) eulerRotation_ = Patterns::ParseExtension::ToVector3(Rotation);
    return eulerRotation_;
}

}  // namespace Game::BuildSystem
