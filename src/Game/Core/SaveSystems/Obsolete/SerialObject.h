/*
 * Keeps an object's pose as plain floats and registers every stored field by name, so that engine
 * JSON can write and read the record. A SerialObject is filled from a scene object or from stored
 * text, and its accessors turn the nested float classes back into engine math types. The default
 * constructors allow an empty record to be made first and filled afterwards. The registered
 * strings are the keys of the stored text, so renaming one breaks the reading of existing saves.
 */
#pragma once
// A placed object as the obsolete save kept it: template name, world position and rotation. The
// ship-wreck generator still stores its wrecks as a SerialArray of these (engine JSON text).
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::SaveSystems::Obsolete {

class SerialObject {
public:
    class SerialVector {
    public:
        SerialVector() = default;
        SerialVector(float x, float y, float z) : X(x), Y(y), Z(z) {}
        Engine::Vector3 GetPosition() const { return {X, Y, Z}; }
        float X = 0.0f, Y = 0.0f, Z = 0.0f;  // serialized private fields
    };
    class SerialQuaternion {
    public:
        // All four parts start at zero, which is not the identity rotation (that has W = 1), so
        // the value means a rotation only once it is filled.
        SerialQuaternion() = default;
        // Takes x, y, z, w although W is declared first: SerialQuaternion(0, 0, 0, 1) gives W = 1
        // and X = Y = Z = 0, and GetRotation passes them on in x, y, z, w order again.
        SerialQuaternion(float x, float y, float z, float w) : W(w), X(x), Y(y), Z(z) {}
        Engine::Quaternion GetRotation() const { return Engine::Quaternion(X, Y, Z, W); }
        float W = 0.0f, X = 0.0f, Y = 0.0f, Z = 0.0f;
    };
    class SerialColor {
    public:
        // Alpha starts at zero like the other channels, not at full opacity.
        SerialColor() = default;
        SerialColor(float r, float g, float b, float a) : R(r), G(g), B(b), A(a) {}
        Engine::Color GetColor() const { return Engine::Color(R, G, B, A); }
        float R = 0.0f, G = 0.0f, B = 0.0f, A = 0.0f;
    };

    SerialObject() = default;
    // Takes the object's current world position and rotation.
    SerialObject(const Engine::SceneObject& obj, std::string templateName, std::string extended = {});

    // The template name given at construction; the reference is valid only as long as this record
    // lives.
    const std::string& ObjectName() const { return _path; }
    Engine::Vector3 Position() const { return position.GetPosition(); }
    Engine::Quaternion Rotation() const { return rotation.GetRotation(); }
    const std::string& getExtendedInfo() const { return extendedInfo; }

    // Serialized in this order.
    std::string _path;
    // Free text stored as the caller gave it, empty when the constructor's last argument is left
    // out.
    std::string extendedInfo;
    SerialVector position;
    SerialQuaternion rotation;
    std::string objectType;  // public; never set
};

// The first argument is a plain identifier for the nested type, whose own name contains "::"; the
// "+" in the registered name separates the outer from the nested type. Each With marks the field
// registered just before it.
ENGINE_TYPE_AS(SerialObject_SerialVector, SerialObject::SerialVector,
               "Patterns.SaveSystems.Obsolete.SerialObject+SerialVector")
    .NonPublicField("X", &SerialObject::SerialVector::X)
    .With(Engine::SerializeFieldAttribute{})
    .NonPublicField("Y", &SerialObject::SerialVector::Y)
    .With(Engine::SerializeFieldAttribute{})
    .NonPublicField("Z", &SerialObject::SerialVector::Z)
    .With(Engine::SerializeFieldAttribute{});
// W comes first here as in the class, which matches the stored form of a rotation.
ENGINE_TYPE_AS(SerialObject_SerialQuaternion, SerialObject::SerialQuaternion,
               "Patterns.SaveSystems.Obsolete.SerialObject+SerialQuaternion")
    .NonPublicField("W", &SerialObject::SerialQuaternion::W)
    .With(Engine::SerializeFieldAttribute{})
    .NonPublicField("X", &SerialObject::SerialQuaternion::X)
    .With(Engine::SerializeFieldAttribute{})
    .NonPublicField("Y", &SerialObject::SerialQuaternion::Y)
    .With(Engine::SerializeFieldAttribute{})
    .NonPublicField("Z", &SerialObject::SerialQuaternion::Z)
    .With(Engine::SerializeFieldAttribute{});
ENGINE_TYPE_AS(SerialObject_SerialColor, SerialObject::SerialColor,
               "Patterns.SaveSystems.Obsolete.SerialObject+SerialColor")
    .NonPublicField("R", &SerialObject::SerialColor::R)
    .With(Engine::SerializeFieldAttribute{})
    .NonPublicField("G", &SerialObject::SerialColor::G)
    .With(Engine::SerializeFieldAttribute{})
    .NonPublicField("B", &SerialObject::SerialColor::B)
    .With(Engine::SerializeFieldAttribute{})
    .NonPublicField("A", &SerialObject::SerialColor::A)
    .With(Engine::SerializeFieldAttribute{});
// Follows the registrations of the nested types that position and rotation use, and lists the
// fields in their declared order.
ENGINE_TYPE(SerialObject, "Patterns.SaveSystems.Obsolete.SerialObject")
    .NonPublicField("_path", &SerialObject::_path)
    .With(Engine::SerializeFieldAttribute{})
    .NonPublicField("extendedInfo", &SerialObject::extendedInfo)
    .With(Engine::SerializeFieldAttribute{})
    .NonPublicField("position", &SerialObject::position)
    .With(Engine::SerializeFieldAttribute{})
    .NonPublicField("rotation", &SerialObject::rotation)
    .With(Engine::SerializeFieldAttribute{})
    .Field("objectType", &SerialObject::objectType);

}  // namespace Patterns::SaveSystems::Obsolete
