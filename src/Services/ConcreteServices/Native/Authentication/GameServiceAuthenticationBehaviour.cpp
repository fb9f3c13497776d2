/*
 * Drives sign-in through the platform's client and turns its answers into the base class's flags
 * and events. Initialize prepares and stores the client, Connect starts a request, and the answer
 * travels from the platform's callback through the update queue to ConnectResultHandler.
 */
#include "Services/ConcreteServices/Native/Authentication/GameServiceAuthenticationBehaviour.h"

#include "Services/Core/GameEngineEventListener.h"
#include "engine/log/Debug.h"
#include "platform/SignIn/ScriptedSignInBackend.h"

namespace Services::ConcreteServices::Native::Authentication {

bool GameServiceAuthenticationBehaviour::IsEnoughSettings(const Core::ServiceSettings* settings,
                                                          std::vector<std::exception_ptr>* exceptions) {
    return AcceptsType(settings, exceptions, AuthenticationType::GameService);
}

Engine::Task<bool> GameServiceAuthenticationBehaviour::Initialize() {
    auto client = Platform::SignInPlatform::Current();
    co_await client->Initialize();
    // Stored only once the client's own Initialize has finished, so a failure there leaves the
    // member as it was.
    client_ = client;
    co_return true;
}

void GameServiceAuthenticationBehaviour::Connect() {
    // Covers a Connect made before Initialize has stored a client.
    if (!client_) client_ = Platform::SignInPlatform::Current();
    SetIsLoading(true);
    OnConnecting.Raise(true);
    Engine::Debug::Log("GameServiceAuthenticationBehaviour: authentication started");
    // The callback can outlive this object, so it carries a weak handle to a token that dies with
    // it. A strong copy would keep the token alive and defeat the check.
    std::weak_ptr<char> alive = alive_;
    // The platform may answer on any thread; the sign-in state is main-thread state.
    client_->Authenticate([this, alive](bool success) {
        // The handle is tested inside the queued step, right before use, because the object may go
        // away between the platform's answer and the next update.
        Core::GameEngineEventListener::SingleOnUpdate([this, alive, success] {
            if (!alive.expired()) ConnectResultHandler(success);
        });
    });
}

void GameServiceAuthenticationBehaviour::ConnectResultHandler(bool success) {
    Engine::Debug::Log(std::string("ConnectResultHandler ") + (success ? "True" : "False"));
    // The flags are set before the event so that listeners read the new state.
    SetIsLoading(false);
    SetIsConnected(success);
    OnConnectResult.Raise(success);
}

void GameServiceAuthenticationBehaviour::Disconnect() {
    SetIsLoading(false);
    OnConnecting.Raise(false);
    // The client is missing if neither Initialize nor Connect has set one; the events are still
    // raised then.
    if (client_) client_->SignOut();
    OnConnectResult.Raise(false);
}

}  // namespace Services::ConcreteServices::Native::Authentication
