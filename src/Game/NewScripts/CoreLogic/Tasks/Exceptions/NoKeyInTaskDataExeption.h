#pragma once
// Declared for a missing key in the task definitions; raised nowhere.
#include <stdexcept>
#include <string>

namespace Game::NewScripts::CoreLogic::Tasks::Exceptions {

class NoKeyInTaskDataExeption : public std::runtime_error {
public:
    explicit NoKeyInTaskDataExeption(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Game::NewScripts::CoreLogic::Tasks::Exceptions
