#pragma once
// The JSON settings for saved state. The engine's full JSON serializer already follows them, so the
// settings only record the choice: members whose value is an engine object (scene objects,
// components, sprites, textures, bodies, clips, materials ...) are left out, members declared by
// engine classes are never registered as fields, engine value types (vectors, rotations) are
// written in the engine utility's form, and numbers use the invariant form.
#include <memory>

struct JsonSerializerSettings {
    bool ignoreEngineObjects = true;
    bool engineTypeConverter = true;
    bool invariantCulture = true;
};

class JsonConverterEngineExtension {
public:
    // A new settings object for saved state (the root asks once per opened slot database).
    static std::shared_ptr<const JsonSerializerSettings> CreateSettings();
};
