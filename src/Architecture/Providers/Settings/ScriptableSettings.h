#pragma once
// Project settings assets: plain engine objects found by name and type (settings of the services
// framework derive from ScriptableSettings too).
#include <string>

#include "engine/core/Object.h"

namespace Game::GameSetups {

class ScriptableSettings : public Engine::Object {
public:
    explicit ScriptableSettings(std::string name = {}) : Engine::Object(std::move(name)) {}
    ~ScriptableSettings() override = 0;
};
inline ScriptableSettings::~ScriptableSettings() = default;

}  // namespace Game::GameSetups
