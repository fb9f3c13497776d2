#pragma once
// Declared for two task definitions with one id (an argument error); raised nowhere.
#include <stdexcept>
#include <string>

namespace Game::NewScripts::CoreLogic::Tasks::Exceptions {

class SameIdInTaskDataException : public std::invalid_argument {
public:
    explicit SameIdInTaskDataException(const std::string& message) : std::invalid_argument(message) {}
};

}  // namespace Game::NewScripts::CoreLogic::Tasks::Exceptions
