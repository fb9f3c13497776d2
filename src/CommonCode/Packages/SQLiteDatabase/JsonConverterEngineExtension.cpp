/*
 * Builds the JSON settings for saved state and converts values of engine types. The resolver
 * decides which members are left out, and the converter handles values whose exact class belongs
 * to the engine's module. That set of classes is taken from the type registry on first use and
 * shared by all converters. Writing tells engine objects, which are reached through a reference,
 * from plain values, which go to the JSON utility directly; reading changes plain values only.
 */
#include "CommonCode/Packages/SQLiteDatabase/JsonConverterEngineExtension.h"

#include "Architecture/Common/TypeNames.h"
#include "CommonCode/Packages/SQLiteDatabase/IgnoreTypesContractResolver.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "engine/serialization/JsonUtility.h"
#include "engine/types/TypeRegistry.h"

namespace {
// For an engine object the class compared is the one referred to, not the type of the reference
// that holds it. Without an objectType the value's own type is used.
std::type_index ExactClass(const Engine::ValueType& type) {
    return type.kind == Engine::ValueKind::EngineObject && type.objectType ? std::type_index(*type.objectType)
                                                                           : type.type;
}
}  // namespace

std::shared_ptr<const Engine::JsonSerializerSettings> JsonConverterEngineExtension::CreateSettings() {
    return GetJsonSerializerSettings();
}

std::shared_ptr<Engine::JsonSerializerSettings> JsonConverterEngineExtension::GetJsonSerializerSettings() {
    // Each call builds a new settings object with its own resolver and converter, so callers share
    // no settings instance.
    auto settings = std::make_shared<Engine::JsonSerializerSettings>();
    auto resolver = std::make_shared<IgnoreTypesContractResolver>();
    // The engine's one component base stands for its scripted-component and behaviour classes; it has
    // no navigation obstacles and no separate 2D texture class.
    resolver->IgnoreType({typeid(Engine::Sprite), typeid(Engine::Component), typeid(Engine::SceneObject),
                          typeid(Engine::Transform), typeid(Engine::Object), typeid(Engine::AudioClip),
                          typeid(Engine::MeshRenderer), typeid(Engine::Material), typeid(Engine::ParticleSystem)});
    // Matches the class of a member's value, where the list above matches the class that declares
    // it. Texture and Rigidbody appear only here: members holding one are left out, but neither is
    // listed above as a declaring class.
    resolver->IgnoreProperties({typeid(Engine::Sprite), typeid(Engine::Transform), typeid(Engine::SceneObject),
                                typeid(Engine::Component), typeid(Engine::Object), typeid(Engine::Texture),
                                typeid(Engine::Rigidbody), typeid(Engine::AudioClip), typeid(Engine::MeshRenderer),
                                typeid(Engine::Material), typeid(Engine::ParticleSystem)});
    settings->ContractResolver = std::move(resolver);
    settings->Converters.push_back(std::make_shared<EngineTypeConverter>());
    return settings;
}

const std::set<std::type_index>& JsonConverterEngineExtension::EngineTypeConverter::EngineTypes() {
    // Filled once, on the first call, and kept for the life of the program. The engine types must
    // be registered by then: types added later are not seen, and if Object is not found the set
    // stays empty and no value is taken as an engine type.
    static const std::set<std::type_index> types = [] {
        std::set<std::type_index> out;
        const Engine::TypeInfo* object = Engine::TypeRegistry::Find<Engine::Object>();
        if (object)
            for (const Engine::TypeInfo* t : Engine::TypeRegistry::ModuleTypes(Engine::TypeRegistry::ModuleOf(*object)))
                out.insert(t->Type());
        return out;
    }();
    return types;
}

bool JsonConverterEngineExtension::EngineTypeConverter::IsEngineType(const Engine::ValueType& type) {
    // Compares exact classes without looking at bases, so a class derived from an engine class
    // matches only if it is registered in the engine's module itself.
    return EngineTypes().count(ExactClass(type)) > 0;
}

std::string JsonConverterEngineExtension::EngineTypeConverter::WriteJson(const Engine::ValueType& type,
                                                                         const void* value) const {
    std::string text;
    if (type.kind == Engine::ValueKind::EngineObject) {
        const void* object = type.objectGet ? type.objectGet(value) : nullptr;
        // An empty reference is a normal case and leaves before the error log below, which is for
        // values the utility could not write.
        if (!object) return {};
        // Described as a record of its own class, the object is handed over by its address, so the
        // utility gets the object itself and not the reference to it.
        text = Engine::JsonUtility::ToJson(Engine::ValueType{Engine::ValueKind::Record, ExactClass(type)}, object);
    } else {
        text = Engine::JsonUtility::ToJson(type, value);
    }
    // The utility has logged why it wrote nothing.
    if (text.empty())
        Engine::Debug::LogError("[EngineTypeConverter] Cannot write a " + Architecture::FullTypeName(ExactClass(type)));
    return text;
}

Engine::ParseStatus JsonConverterEngineExtension::EngineTypeConverter::ReadJson(std::string_view json,
                                                                                const Engine::ValueType& type,
                                                                                void* value) const {
    if (type.kind == Engine::ValueKind::EngineObject) return {};  // kept as it is
    return Engine::JsonUtility::FromJsonOverwrite(json, type, value);
}
