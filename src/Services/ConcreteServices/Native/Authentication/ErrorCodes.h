#pragma once
// Messages of the sign-in module's error codes.
#include <string>

namespace Services::ConcreteServices::Native::Authentication {

class ErrorCodes {
public:
    static constexpr int INITIALIZATION_CODE = 999999998;
    static constexpr int NOT_IMPLEMENTED_CODE = 999999999;
    static constexpr int NOT_AUTHENTICATED = 99999997;  // eight digits, one fewer than the others

    // The message of a known code; the empty text for any other.
    static std::string GetErrorMessage(int code);
};

}  // namespace Services::ConcreteServices::Native::Authentication
