/*
 * Builds up an exception whose source and details can be added after construction; what() keeps
 * returning the bare message, and only ToString prints the rest.
 */
#include "Services/ConcreteServices/ApplicationLogger/GameException.h"

namespace Services::ConcreteServices {

GameException::GameException(const std::string& message) : std::runtime_error(message), _message(message) {}

void GameException::AddInfo(std::string key, std::string value) {
    _info.emplace_back(std::move(key), std::move(value));
}

std::string GameException::ToString() const {
    std::string text = FullTypeName;
    text += ": ";
    text += _message;
    // No separator is added: message "Missing" with source "Resource Gold" prints "MissingResource
    // Gold".
    text += _source;
    if (!_info.empty()) {
        text += " Data:";
        for (auto& pair : _info) {
            text += ' ';
            text += pair.Key();
            text += ':';
            text += pair.Value();
        }
    }
    return text;
}

}  // namespace Services::ConcreteServices
