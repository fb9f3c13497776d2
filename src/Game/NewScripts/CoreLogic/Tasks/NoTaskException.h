#pragma once
// A task state whose id has no task definition.
#include <stdexcept>
#include <string>

namespace Game::NewScripts::CoreLogic::Tasks {

class NoTaskException : public std::runtime_error {
public:
    explicit NoTaskException(const std::string& id) : std::runtime_error("NO TASK WITH ID " + id + " FOUND") {}
};

}  // namespace Game::NewScripts::CoreLogic::Tasks
