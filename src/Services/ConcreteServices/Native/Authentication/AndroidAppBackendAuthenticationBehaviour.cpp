/*
 * Both setters compare, store and then raise, so a handler that reads the flag sees the new value.
 */
#include "Services/ConcreteServices/Native/Authentication/AndroidAppBackendAuthenticationBehaviour.h"

namespace Services::ConcreteServices::Native::Authentication {

void AndroidAppBackendAuthenticationBehaviour::SetIsConnected(bool value) {
    // The flag starts false, so SetIsConnected(false) on a new object raises nothing; true and
    // then false raises twice.
    if (value == IsConnected()) return;
    AbstractAuthenticationBehaviour::SetIsConnected(value);
    OnConnectResult.Raise(value);
}

void AndroidAppBackendAuthenticationBehaviour::SetIsLoading(bool value) {
    if (value == IsLoading()) return;
    AbstractAuthenticationBehaviour::SetIsLoading(value);
    OnConnecting.Raise(value);
}

}  // namespace Services::ConcreteServices::Native::Authentication
