#pragma once
// Exceptions the framework throws for programming errors (a wrong call, not a wrong game state).
#include <stdexcept>
#include <string>

namespace Architecture {

// A call the framework does not support (for example a bus handler without a subscriber object).
class NotImplementedException : public std::logic_error {
public:
    explicit NotImplementedException(const std::string& what) : std::logic_error(what) {}
};

// A call that is wrong in the object's current state (a duplicate subscription, an ambiguous lookup).
class InvalidOperationException : public std::logic_error {
public:
    explicit InvalidOperationException(const std::string& what) : std::logic_error(what) {}
};

// A bad argument (a missing model handed to a component controller).
class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& what) : std::invalid_argument(what) {}
};

}  // namespace Architecture
