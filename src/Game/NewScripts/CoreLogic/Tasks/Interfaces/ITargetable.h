#pragma once
// A task kind whose goal names a target.
#include <string>

namespace Game::NewScripts::CoreLogic::Tasks::Interfaces {

class ITargetable {
public:
    virtual ~ITargetable() = default;
    virtual std::string Target() const = 0;
};

}  // namespace Game::NewScripts::CoreLogic::Tasks::Interfaces
