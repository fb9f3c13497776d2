#pragma once
// Thrown by operations a back-end does not provide.
#include <stdexcept>

namespace Services::ConcreteServices {

class NotImplementedException : public std::logic_error {
public:
    NotImplementedException() : std::logic_error("The method or operation is not implemented.") {}
};

}  // namespace Services::ConcreteServices
