/*
 * Maps the module's numeric error codes to fixed English texts.
 */
#include "Services/ConcreteServices/Native/Authentication/ErrorCodes.h"

namespace Services::ConcreteServices::Native::Authentication {

std::string ErrorCodes::GetErrorMessage(int code) {
    switch (code) {
        case INITIALIZATION_CODE: return "Has error in initialization flow";
        case NOT_IMPLEMENTED_CODE: return "Not implemented";
        case NOT_AUTHENTICATED: return "Not authenticated";
        // An unknown code gives an empty text rather than an error, so callers can test for
        // emptiness.
        default: return {};
    }
}

}  // namespace Services::ConcreteServices::Native::Authentication
