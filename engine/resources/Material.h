#pragma once
// A render material. Only the name lives here so far; render properties are added beside it.
#include <string>

#include "engine/core/Object.h"

namespace Engine {

class Material : public Object {
public:
    explicit Material(std::string name = {}) : Object(std::move(name)) {}
    // A copy is a new material with the same settings.
    Material(const Material& other) = default;
    ~Material() override = default;
};

}  // namespace Engine
