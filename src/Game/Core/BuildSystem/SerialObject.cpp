/*
 * Turns a placed object's position and rotation into the text columns of its table row, and reads
 * such texts back as vectors. The constructors funnel into the one that takes Euler angles, and
 * quaternions pass through Positive() on the way. Reading goes through ParsedOnce(), which keeps
 * the result in a cache owned by the caller.
 */
#include "Game/Core/BuildSystem/SerialObject.h"

#include <cmath>
#include <stdexcept>

#include "CommonCode/Patterns/ParseExtension.h"
#include "Game/Core/DataBase/GameTables.h"
#include "engine/log/Debug.h"
#include "engine/text/Invariant.h"

namespace Game::BuildSystem {

// Initialized at program start for the side effect of registering the table; the value itself is
// not read here.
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
        // fmod keeps the sign of its input: -90 stays -90 and becomes 270 on the next line, while
        // 450 becomes 90.
        float r = std::fmod(a, 360.0f);
        if (r < 0.0f) r += 360.0f;
        // From 359.9995 up, three decimals would round to "360.000", so such an angle is stored as
        // 0.
        if (r >= 359.9995f) r = 0.0f;
        // Adding positive zero turns -0.0 into 0.0. An input of -360 gets here as -0.0, because
        // the test for r < 0 does not catch it.
        return r + 0.0f;
    };
    return {wrap(euler.x), wrap(euler.y), wrap(euler.z)};
}

std::string SerialObject::VectorText(const Engine::Vector3& v) {
    return "(" + Engine::Invariant::FormatFixed(v.x, 3) + ", " + Engine::Invariant::FormatFixed(v.y, 3) + ", " +
           Engine::Invariant::FormatFixed(v.z, 3) + ")";
}

std::string SerialObject::TemplateName(const std::string& objectName) {
    // "Wall(Clone)" gives "Wall". With no bracket, find returns npos and substr keeps the whole
    // name.
    return objectName.substr(0, objectName.find('('));
}

std::string SerialObject::RotationText(const Engine::Quaternion& rotation) {
    return VectorText(Positive(rotation.EulerAngles()));
}

namespace {
// A damaged row reads as zero; the loader decides what to do with it.
template <class V, class Parse>
V ParsedOnce(V& cache, const std::string& text, Parse parse) {
    // Zero doubles as the "not parsed yet" mark. Once the cache is non-zero, the text is not
    // looked at again.
    if (cache != V{}) return cache;
    try {
        cache = parse(text);
    } catch (const std::invalid_argument& e) {
        // The cache stays zero after a failure, so each further read of the same bad text logs
        // again. Exceptions of other types pass through to the caller.
        Engine::Debug::LogError(std::string("[SerialObject] ") + e.what());
        cache = V{};
    }
    return cache;
}
}  // namespace

Engine::Vector3 SerialObject::Parsed(Engine::Vector3& cache, const std::string& text) {
    return ParsedOnce(cache, text, [](const std::string& t) { return Patterns::ParseExtension::ToVector3(t); });
}

Engine::Vector3Int SerialObject::Parsed(Engine::Vector3Int& cache, const std::string& text) {
    return ParsedOnce(cache, text, [](const std::string& t) { return Patterns::ParseExtension::ToVector3Int(t); });
}

std::optional<Engine::Vector3Int> SerialObject::ReadIntVector(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        return Patterns::ParseExtension::ToVector3Int(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

Engine::Vector3 SerialObject::ParsedPosition() { return Parsed(parsedPosition_, Position); }

Engine::Vector3 SerialObject::EulerRotation() { return Parsed(eulerRotation_, Rotation); }

std::string SerialObject::ToString() const {
    return "SerialObject " + std::to_string(InstanceId) + " " + ObjectId + " " + Position + " " + Rotation;
}

}  // namespace Game::BuildSystem
