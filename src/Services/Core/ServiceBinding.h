#pragma once
// The binding of a service controller to one service: the service, its state source (the service
// seen as an IService, since a controller may be declared for an interface of it) and the state
// subscription, removed on Release or when the binding goes away.
#include <memory>
#include <string>

#include "Services/Core/IService.h"
#include "engine/events/Event.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Services::Core {

namespace detail {
template <class T>
std::string ServiceTypeFullName() {
    if (auto* t = Engine::TypeRegistry::Find<T>()) return t->FullName();
    return Engine::detail::TypeDisplayName(typeid(T));
}
}  // namespace detail

template <class T>
class ServiceBinding {
public:
    ServiceBinding() = default;
    ServiceBinding(const ServiceBinding&) = delete;
    ServiceBinding& operator=(const ServiceBinding&) = delete;
    ~ServiceBinding() { Release(); }

    // A null service logs "Service Not Found: " + T's full name and leaves the binding as it was.
    // Otherwise stores it and forwards its state changes to `onChangeState`.
    bool Bind(std::shared_ptr<T> service, Engine::Event<ServiceState>& onChangeState) {
        if (!service) {
            Engine::Debug::LogError("Service Not Found: " + detail::ServiceTypeFullName<T>());
            return false;
        }
        Release();
        service_ = std::move(service);
        source_ = std::shared_ptr<IService>(service_, dynamic_cast<IService*>(service_.get()));
        if (source_) {
            auto* target = &onChangeState;
            token_ = source_->OnChangeState().Add([target](ServiceState state) { target->Raise(state); });
        }
        return true;
    }
    // Stops forwarding; the service stays stored.
    void Release() {
        if (source_) source_->OnChangeState().Remove(token_);
        token_ = {};
    }

    const std::shared_ptr<T>& Service() const { return service_; }
    const std::shared_ptr<IService>& Source() const { return source_; }
    bool IsBound() const { return static_cast<bool>(service_); }

private:
    std::shared_ptr<T> service_;
    std::shared_ptr<IService> source_;
    Engine::EventToken token_;
};

}  // namespace Services::Core
