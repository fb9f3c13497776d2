#include "Game/Core/BuildSystem/SerialObject.h"

#include <cmath>
#include <stdexcept>

#include "CommonCode/Patterns/ParseExtension.h"
#include "Game/Core/DataBase/GameTables.h"
#include "engine/log/Debug.h"
#include "engine/text/Invariant.h"

namespace Game::BuildSystem {

[[maybe_unused]] const bool serialObjectTable = Game::DataBase::GameTables::Register<SerialObject>("SerialObject");

SerialObject::SerialObject(std::int32_t instanceId, std::string objectId, const Engine::SceneObject& object)
    : SerialObject(instanceId, std::move(objectId), object.GetTransform().Position(),
                   object.GetTransform().Rotation()) {}

SerialObject::SerialObject(std::int32_t instanceId, std::string objectId, const Engine::Vector3& position,
                           const Engine::Vector3& eulerAngles)
    : InstanceId(instanceId),
      ObjectId(std::move(objectId)),
      Rotation(VectorText(eulerAngles)),
      Position(VectorText(position)) {}

SerialObject::SerialObject(std::int32_t instanceId, std::string objectId, const Engine::Vector3& position,
                           const Engine::Quaternion& rotation)
    : SerialObject(instanceId, std::move(objectId), position, Positive(rotation.EulerAngles())) {}

Engine::Vector3 SerialObject::Positive(const Engine::Vector3& euler) {
    // The wrapped angles can still show "360.000" (a hair below a full turn) or "-0.000".
    auto wrap = [](float a) {
        float r = std::fmod(a, 360.0f);
        if (r < 0.0f) r += 360.0f;
        if (r >= 359.9995f) r = 0.0f;
        return r + 0.0f;
    };
    return {wrap(euler.x), wrap(euler.y), wrap(euler.z)};
}

std::string SerialObject::VectorText(const Engine::Vector3& v) {
    return "(" + Engine::Invariant::FormatFixed(v.x, 3) + ", " + Engine::Invariant::FormatFixed(v.y, 3) + ", " +
           Engine::Invariant::FormatFixed(v.z, 3) + ")";
}

std::string SerialObject::TemplateName(const std::string& objectName) {
    return objectName.substr(0, objectName.find('('));
}

Engine::Vector3 SerialObject::Parsed(Engine::Vector3& cache, const std::string& text) {
    if (cache != Engine::Vector3{}) return cache;
    try {
        cache = Patterns::ParseExtension::ToVector3(text);
    } catch (const std::invalid_argument& e) {
        // A damaged row reads as the origin; the loader decides what to do with it.
        Engine::Debug::LogError(std::string("[SerialObject] ") + e.what());
        cache = Engine::Vector3{};
    }
    return cache;
}

Engine::Vector3 SerialObject::ParsedPosition() { return Parsed(parsedPosition_, Position); }

Engine::Vector3 SerialObject::EulerRotation() { return Parsed(eulerRotation_, Rotation); }

std::string SerialObject::ToString() const {
    return "SerialObject " + std::to_string(InstanceId) + " " + ObjectId + " " + Position + " " + Rotation;
}

}  // namespace Game::BuildSystem
