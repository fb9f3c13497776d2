#pragma once
// Two imported quest definitions with one id (an argument error).
#include <stdexcept>
#include <string>

namespace Game::Import::Quests {

class SameIdInQuestDataException : public std::invalid_argument {
public:
    explicit SameIdInQuestDataException(const std::string& message) : std::invalid_argument(message) {}
};

}  // namespace Game::Import::Quests
