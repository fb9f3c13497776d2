#pragma once
// An entry of the offer view and icon collections: a named handle to a template object of the scene
// (inactive, copied for each offer). Reads empty once the template is gone.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Scripts::Offers::UI {

class ViewTemplate : public Engine::Object {
public:
    ViewTemplate(std::string name, Engine::SceneObject* object) : Engine::Object(std::move(name)), source(object) {}
    Engine::Ref<Engine::SceneObject> source;

    // The template object of a collection entry: a ViewTemplate's object, or the entry itself when it
    // is a scene object.
    static Engine::SceneObject* Resolve(Engine::Object* entry) {
        if (auto* held = dynamic_cast<ViewTemplate*>(entry)) return held->source.Get();
        return dynamic_cast<Engine::SceneObject*>(entry);
    }
};

}  // namespace Scripts::Offers::UI
