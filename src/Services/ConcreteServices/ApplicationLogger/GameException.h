#pragma once
// The exception of game code for unexpected data and state. Mostly logged, seldom thrown.
#include <stdexcept>
#include <string>
#include <vector>

#include "CommonCode/Portable/Extensions/Pair.h"

namespace Services::ConcreteServices {

class GameException : public std::runtime_error {
public:
    static constexpr const char* FullTypeName = "Services.ConcreteServices.GameException";

    explicit GameException(const std::string& message);

    const std::string& Message() const { return _message; }

    // A detail the creator sets (for example "Resource " and a record name); empty when unset.
    const std::string& Source() const { return _source; }
    void SetSource(std::string source) { _source = std::move(source); }

    // Optional (key, value) details, printed after the source.
    const std::vector<Extensions::Pair<std::string, std::string>>& Info() const { return _info; }
    void AddInfo(std::string key, std::string value);

    // "<type>: <message>", the source directly after it, then " Data: key:value key:value" when
    // there are details.
    std::string ToString() const;

private:
    std::string _message;
    std::string _source;
    std::vector<Extensions::Pair<std::string, std::string>> _info;
};

}  // namespace Services::ConcreteServices
