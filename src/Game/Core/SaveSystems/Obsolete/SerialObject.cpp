/*
 * Fills a record from a live scene object by copying its transform once into plain floats, so
 * later moves of that object do not change the record.
 */
#include "Game/Core/SaveSystems/Obsolete/SerialObject.h"

namespace Patterns::SaveSystems::Obsolete {

SerialObject::SerialObject(const Engine::SceneObject& obj, std::string templateName, std::string extended)
    : _path(std::move(templateName)), extendedInfo(std::move(extended)) {
    Engine::Vector3 p = obj.GetTransform().Position();
    Engine::Quaternion r = obj.GetTransform().Rotation();
    position = SerialVector(p.x, p.y, p.z);
    rotation = SerialQuaternion(r.x, r.y, r.z, r.w);
}

}  // namespace Patterns::SaveSystems::Obsolete
