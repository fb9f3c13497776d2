#pragma once
// The JSON settings of saved state (the root asks for them once per opened slot database):
// - a contract resolver (IgnoreTypesContractResolver) that leaves out the members the engine's
//   scene-object, component, transform, sprite, audio-clip, mesh-renderer, material and
//   particle-system classes declare, and members holding one of those or a texture or rigid body;
// - EngineTypeConverter, which writes every other value of an engine type (vectors, rotations,
//   colours, rectangles, bounds, integer vectors, engine objects) in the engine JSON utility's form.
// Numbers and dates are written in the invariant form whatever the device's culture.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/serialization/JsonSerializerSettings.h"

class JsonConverterEngineExtension {
public:
    static std::shared_ptr<const Engine::JsonSerializerSettings> CreateSettings();

    // Writes and reads the values of the engine's own types with the engine's JSON utility. An engine
    // object is written as the utility's text of the object (nothing when none is referred to) and
    // read back as it is: the utility makes no engine objects.
    class EngineTypeConverter : public Engine::JsonConverter {
    public:
        bool CanConvert(const Engine::ValueType& type) const override { return IsEngineType(type); }
        std::string WriteJson(const Engine::ValueType& type, const void* value) const override;
        Engine::ParseStatus ReadJson(std::string_view json, const Engine::ValueType& type, void* value) const override;

        // Every type of the engine's module, gathered once.
        static const std::set<std::type_index>& EngineTypes();
        static bool IsEngineType(const Engine::ValueType& type);
    };

private:
    static std::shared_ptr<Engine::JsonSerializerSettings> GetJsonSerializerSettings();
    // The settings outside a running game (an editor); a running game has none.
    static std::shared_ptr<const Engine::JsonSerializerSettings> ApplySettings() { return nullptr; }
    static void Init() {}
};
